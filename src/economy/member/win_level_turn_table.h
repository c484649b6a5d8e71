#pragma once

#include <array>

#include "ui/bindings/fui_WinLevelTable.h"
#include "ui/window.h"

namespace tessaly {

// A light walks round eight slots and stops on one, which picks the subscription offer that opens next. There is no
// prize. Closing the window ends the walk and opens nothing, and without terms it closes at once.
class WinLevelTurnTable final : public Window<fui_WinLevelTable> {
private:
    static constexpr int kSlotCount = 8;

    void OnInitialize() override;
    void OnShow() override;
    void OnClose() override;

    void OnClickDraw();
    // Steps count on through all the laps.
    void ScheduleStep(int step);
    void TakeStep(int step);
    void OpenOffer();

    std::array<fui_TurntableItem*, kSlotCount> slots{};
    bool alreadyStartTurn = false;
    int targetIndex = 0;
};

}  // namespace tessaly
