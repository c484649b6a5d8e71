#pragma once

namespace tessaly {

// Says, at the top of the screen, that none of the money is real. The mark is no window: it lies above all of them,
// takes no touches, and nothing closes it. Showing it again changes nothing.
void ShowPlayMoneyMark();

// Its name among the children of the interface's root.
inline constexpr char kPlayMoneyMarkName[] = "PlayMoneyMark";

}  // namespace tessaly
