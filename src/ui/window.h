#pragma once

#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/base/type_name.h"
#include "ui/base_fgui_window.h"

namespace tessaly {

// A window on the binding class `View`, shown with a `D` as its data. It knows its component and its package from the
// view:
//
//     class WinTip final : public Window<fui_winTip, WinTipData> {
//         void OnInitialize() override { view->btn_close->OnClick().Add({this, &WinTip::Close}); }
//         void OnShow() override {
//             Window::OnShow();
//             view->t_value->SetText(Args().tips);
//         }
//     };
//
//     Ui().Show<WinTip>(WinTipData{"…"});
//
// Ui().Show<WinTip>() shows it with a default `WinTipData`. A window that tells "no data" from a default one says so
// in its type, with a std::optional. A closed window gets no clicks, so click handlers can be added once, in
// OnInitialize.
template <class View, class D = std::monostate, class Base = BaseFGUIWindow>
class Window : public Base {
public:
    using Data = D;

    [[nodiscard]] std::string_view UIName() const final { return View::kComponentName; }
    [[nodiscard]] std::string_view PackageName() const final { return View::kPackageName; }

    [[nodiscard]] View* GetView() const { return this->IsDestroyed() ? nullptr : view; }

    [[nodiscard]] std::any UntypedData() const final { return data ? std::any(*data) : std::any(); }

protected:
    void OnInitialize() override {}

    // The data of this showing, and a default one between showings. It ends with Close(): copy what is needed
    // afterwards.
    [[nodiscard]] const Data& Args() const { return data ? *data : kNone; }

    View* view = nullptr;  // Set before OnInitialize.

private:
    static inline const Data kNone{};

    void BindView() final { view = this->template Component<View>(); }

    void TakeData(std::any value) final {
        if (!value.has_value()) {
            data.emplace();
        } else if (Data* typed = std::any_cast<Data>(&value)) {
            data.emplace(std::move(*typed));
        } else {
            throw std::invalid_argument(std::string(UIName()) + " takes a " + std::string(TypeName<Data>()) +
                                        " as its data");
        }
    }
    void DropData() final { data.reset(); }

    std::optional<Data> data;
};

// The same for a scene.
template <class View, class D = std::monostate>
using SceneWindow = Window<View, D, BaseFGUIScene>;

}  // namespace tessaly
