#pragma once

#include <string_view>
#include <variant>

#include "ui/base_fgui_window.h"
#include "ui/ui_manager.h"

namespace tessaly {

// A window on the binding class `View`, shown with an `Arguments` as its data. It knows its component and its package
// from the view:
//
//     class WinTip final : public Window<fui_winTip, WinTipData> {
//         void OnInitialize() override { view->btn_close->OnClick().Add({this, &WinTip::Close}); }
//         void OnShow() override {
//             Window::OnShow();
//             if (const WinTipData* tip = Args()) view->t_value->SetText(tip->tips);
//         }
//     };
//
//     Ui().Show<WinTip>(WinTipData{"…"});
//
// A closed window gets no clicks, so click handlers can be added once, in OnInitialize.
template <class View, class Arguments = std::monostate, class Base = BaseFGUIWindow>
class Window : public Base {
public:
    [[nodiscard]] std::string_view UIName() const final { return View::kComponentName; }
    [[nodiscard]] std::string_view PackageName() const final { return View::kPackageName; }

    [[nodiscard]] View* GetView() const { return this->IsDestroyed() ? nullptr : view; }

protected:
    void OnInitialize() override {}

    // The data of this showing, or null without any. It ends with Close(): copy what is needed afterwards.
    [[nodiscard]] Arguments* Args() { return this->template DataAs<Arguments>(); }

    // A copy of the data, or a default one.
    [[nodiscard]] Arguments ArgsOrDefault() {
        const Arguments* arguments = Args();
        return arguments != nullptr ? *arguments : Arguments{};
    }

    View* view = nullptr;  // Set before OnInitialize.

private:
    void BindView() final { view = this->template Component<View>(); }
};

// The same for a scene.
template <class View, class Arguments = std::monostate>
using SceneWindow = Window<View, Arguments, BaseFGUIScene>;

}  // namespace tessaly
