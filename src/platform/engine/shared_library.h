#pragma once

#include <string>
#include <string_view>

namespace tessaly::engine {

// Loads a shared library from exactly these bytes, which nobody can change on the way, and answers the address of one
// of its C symbols. Throws std::runtime_error when it cannot be loaded or lacks the symbol. Any thread may call it.
//
// Each call loads a copy of its own, which stays to the end of the process: objects made by its code may be anywhere.
[[nodiscard]] void* LoadSharedLibrary(std::string_view bytes, const std::string& symbol);

}  // namespace tessaly::engine
