#pragma once

#include <string_view>

// The lines that a game about to be killed writes to its killer. A mark stands for what a save holds.
namespace tessaly::soak::report {

inline constexpr std::string_view kLoaded = "loaded ";  // With the mark of what the game has taken up.
inline constexpr std::string_view kPlayable = "playable";
inline constexpr std::string_view kSaving = "saving ";  // With its mark, just before the file is written.
inline constexpr std::string_view kSaved = "saved";

// The same for the cash-out records, which the game writes as soon as they change, not only at a pause.
inline constexpr std::string_view kRecordsLoaded = "records loaded ";
inline constexpr std::string_view kRecordsSaving = "records saving ";
inline constexpr std::string_view kRecordsKept =
    "records kept ";  // Once a change is in memory and its saves have ended.

}  // namespace tessaly::soak::report
