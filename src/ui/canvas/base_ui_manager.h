#pragma once

#include <any>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/pools/object_pool.h"
#include "framework/pools/object_pool_manager.h"
#include "platform/base/lifetime.h"
#include "platform/engine/geometry.h"
#include "ui/canvas/ui_root.h"
#include "ui/ui_manager.h"
#include "ui/ui_window.h"
#include "ui/window_owner.h"

namespace tessaly {

enum class UICommand { Open, Close };

// One step of the history: what Back() has to do to undo a show or a close.
struct NavigationData final : IPoolObject {
    IUIWindow* UI = nullptr;
    UICommand Command = UICommand::Open;
    UILayer Layer = UILayer::Normal;
    std::any Data;

    void Reset() override { *this = {}; }
};

// The window manager over the engine's canvases. A subclass gives it a name and says how a window is made. Shows and
// closes take effect inside the call, and those in the mode Navigation enter a history that Back() undoes step by step.
//
// It plays a window's IUIAnimation itself, and keeps the window locked meanwhile.
class BaseUIManager : public WindowOwner {
public:
    [[nodiscard]] int Priority() const override { return 9; }
    void Initialize() override;
    void Terminate() override { Clear(); }

    [[nodiscard]] engine::Vec2 Resolution() const override { return uiRoot.Resolution(); }
    // A window that it opens again stays under the layer canvas where it is.
    void Back() override;
    // A window's steps leave the history with it, so this empties the history too.
    void Clear() override { DestroyAll(); }

    void ShowWindow(WindowClass type, std::any data, int siblingIndex, UILayer layer, NavigationMode mode) override;
    // Also for a window that is not open.
    void CloseWindow(std::string_view name, NavigationMode mode) override;

    [[nodiscard]] UIRoot& Root() { return uiRoot; }

protected:
    // A window of that class, initialized around its scene object; or null.
    [[nodiscard]] virtual std::unique_ptr<IUIWindow> CreateUI(WindowClass type) = 0;

private:
    [[nodiscard]] std::unique_ptr<IUIWindow> CreateUIObject(WindowClass type) final { return CreateUI(type); }
    void Dismiss(IUIWindow& window) final { CloseInternal(window, NavigationMode::None); }
    void Forget(IUIWindow& window) final;

    void ShowInternal(IUIWindow& ui, int siblingIndex, UILayer layer, NavigationMode mode, const std::any& data);
    void CloseInternal(IUIWindow& ui, NavigationMode mode);
    // Locks the window. The answer guards the end of the new animation, and the end of an earlier one is ignored.
    const Lifetime& BeginAnimation(IUIWindow& ui);
    void Push(IUIWindow& ui, UICommand command, UILayer layer, const std::any& data);

    std::vector<std::unique_ptr<NavigationData>> navigationDatas;  // The newest is last.
    std::map<IUIWindow*, Lifetime> animations;
    UIRoot uiRoot;
    IObjectPoolManager* objectPoolManager = nullptr;
};

}  // namespace tessaly
