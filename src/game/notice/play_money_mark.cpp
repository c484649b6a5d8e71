/*
 * Puts the play-money mark straight onto the interface's root, outside the window manager.
 */
#include "game/notice/play_money_mark.h"

#include <string_view>

#include "framework/core/app.h"
#include "platform/toolkit/stage.h"
#include "ui/fgui_manager.h"

namespace tessaly {
namespace {

constexpr std::string_view kPackage = "A_Common";

}  // namespace

void ShowPlayMoneyMark() {
    auto* ui = App::GetSystem<FGUIManager>();
    // Without an interface there is nothing to mark. The name set below is what this lookup finds
    // on a repeated call.
    if (ui == nullptr || ui->gRoot().GetChild(kPlayMoneyMarkName) != nullptr) return;
    ui->PreloadPackage(kPackage);
    auto& mark = ui->gRoot().AddChild(toolkit::Stage::Current().Packages().Create(kPackage, kPlayMoneyMarkName));
    mark.SetName(kPlayMoneyMarkName);
    mark.MakeFullScreen();
}

}  // namespace tessaly
