/*
 * Each change of value, maximum, format or size goes through Refresh, which sets the bar's width
 * and the title anew.
 */
#include "platform/toolkit/progress_bar.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"

namespace tessaly::toolkit {

void ProgressBar::SetValue(double newValue) {
    value = newValue;
    Refresh();
}

void ProgressBar::SetMax(double newMax) {
    max = newMax;
    Refresh();
}

float ProgressBar::Share() const {
    // A maximum of 0 or less gives 0, and 150 of 100 gives 1.
    return max > 0 && value > 0 ? static_cast<float>(std::min(value / max, 1.0)) : 0;
}

void ProgressBar::SetFormat(ProgressFormat newFormat) {
    format = newFormat;
    Refresh();
}

void ProgressBar::ConstructFromXML() {
    bar = GetChild("bar");
    // The layout shows the bar full: 200 against 190 leaves 10, so half is 95 wide.
    if (bar) barMargins = Width() - bar->Width();
    Refresh();
}

void ProgressBar::OnResized(Vec2 growth) {
    Component::OnResized(growth);
    Refresh();
}

void ProgressBar::Refresh() {
    static constexpr double kRoundingSlack = 1e-4;
    if (bar) bar->SetSize({(Width() - barMargins) * Share(), bar->Height()});
    // As a float, 0.7 is slightly too small, and without the slack it would show 69%.
    SetTitle(format == ProgressFormat::Percent ? fmt::format("{}%", static_cast<int>(Share() * 100.0 + kRoundingSlack))
                                               : fmt::format("{}/{}", value, max));
}

}  // namespace tessaly::toolkit
