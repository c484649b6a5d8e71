#pragma once

#include <string_view>

// The lines that a game about to be killed writes to its killer. A mark stands for what a save holds.
namespace tessaly::soak::report {

inline constexpr std::string_view kLoaded = "loaded ";  // With the mark of what the game has taken up.
inline constexpr std::string_view kPlayable = "playable";
inline constexpr std::string_view kSaving = "saving ";  // With its mark, just before the file is written.
inline constexpr std::string_view kSaved = "saved";

}  // namespace tessaly::soak::report
