#pragma once

#include <string_view>

namespace tessaly {

class fui_effectContainer;

// What the prop popup and the revive popup share.

// Whether the player has that many diamonds. When not, a toast says so.
[[nodiscard]] bool CheckDiamonds(int price);
// Sweeps a light over a video button, again and again.
void StartButtonLight(fui_effectContainer& lightEffect);
void StopButtonLight(fui_effectContainer& lightEffect);

void ReportWindowShown(std::string_view title);
void ReportButtonPressed(std::string_view button);

}  // namespace tessaly
