#pragma once

namespace tessaly::engine {

enum class RuntimePlatform { Linux, Windows, IOS, Android };

// The one that this program is compiled for.
#if defined(__ANDROID__)
inline constexpr RuntimePlatform kCurrentPlatform = RuntimePlatform::Android;
#else
inline constexpr RuntimePlatform kCurrentPlatform = RuntimePlatform::Linux;
#endif

}  // namespace tessaly::engine
