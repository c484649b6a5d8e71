/*
 * Keeps one reference to the picture, shared by Show and Hide. The layer takes ownership of the
 * component, and Hide disposes of it and clears the reference, so a later Show can put up a new
 * one.
 */
#include "flow/launch_cover.h"

#include <utility>

#include "framework/core/app.h"
#include "platform/toolkit/element.h"
#include "ui/bindings/fui_loadingscene.h"
#include "ui/fgui_manager.h"
#include "ui/ui_window.h"

namespace tessaly::LaunchCover {
namespace {

// As the loading screen opens.
constexpr int kLoadingPage = 0;

toolkit::Ref<toolkit::Component>& Cover() {
    static toolkit::Ref<toolkit::Component> cover;
    return cover;
}

}  // namespace

void Show() {
    auto* ui = App::GetSystem<FGUIManager>();
    // A second Show while a picture is up does nothing.
    if (ui == nullptr || Cover() || !ui->AddPackage(fui_loadingscene::kPackageName)) return;
    auto picture = fui_loadingscene::CreateInstance();
    if (!picture) return;
    picture->c1->SetSelectedIndex(kLoadingPage);
    picture->MakeFullScreen();
    Cover() = &ui->GetLayer(UILayer::Bottom).AddChildAt(std::move(picture), 0);
}

void Hide() {
    if (toolkit::Component* cover = Cover().Get()) cover->Dispose();
    Cover() = nullptr;
}

}  // namespace tessaly::LaunchCover
