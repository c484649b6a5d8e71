#pragma once

namespace tessaly {

// Makes the SDK talk to the Java host of the java::Connection, in place of the off-device bridge. It needs the engine,
// and comes before Tavo::Init.
void UseAndroidHost();

}  // namespace tessaly
