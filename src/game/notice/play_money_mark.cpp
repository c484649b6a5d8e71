#include "game/notice/play_money_mark.h"

#include "framework/core/app.h"
#include "ui/bindings/fui_PlayMoneyMark.h"
#include "ui/fgui_manager.h"

namespace tessaly {

void ShowPlayMoneyMark() {
    auto* ui = App::GetSystem<FGUIManager>();
    if (ui == nullptr || ui->gRoot().GetChild(kPlayMoneyMarkName) != nullptr) return;
    ui->PreloadPackage(fui_PlayMoneyMark::kPackageName);
    auto& mark = ui->gRoot().AddChild(fui_PlayMoneyMark::CreateInstance());
    mark.SetName(kPlayMoneyMarkName);
    mark.MakeFullScreen();
}

}  // namespace tessaly
