// A script module with a package's binder and a window, none of which the test program contains. It is built in several
// editions.

#include <string>

#include "framework/core/app.h"
#include "framework/hotupdate/assembly.h"
#include "framework/hotupdate/script_module.h"
#include "ui/bindings/Shop.h"
#include "ui/ui_manager.h"
#include "ui/window.h"

namespace tessaly {
namespace {

class WinCounter final : public Window<fui_Counter> {
    void OnInitialize() override {
        view->label->SetText("edition " + std::to_string(EDITION));
        view->buy->OnClick().Add([this] { view->label->SetText("bought"); });
        App::OnAppPause.Add(WhileAlive([this] { view->label->SetText("paused"); }));
    }
};

}  // namespace
}  // namespace tessaly

void TessalyRegisterTypes(tessaly::Assembly& module) {
    using namespace tessaly;
    module.types = {
        {.fullName = "Game.UI.ShopBinder", .methods = {{"BindAll", &ShopBinder::BindAll}}},
        {.fullName = "Shop.Entrance", .methods = {{"Open", [] { Ui().Show<WinCounter>(); }}}},
        {.fullName = "Shop.Edition" + std::to_string(EDITION)},
    };
}
