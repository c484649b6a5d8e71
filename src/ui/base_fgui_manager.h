#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/tween/tween.h"
#include "ui/base_fgui_window.h"
#include "ui/ui_manager.h"
#include "ui/ui_window.h"
#include "ui/window_owner.h"

namespace tessaly {

namespace toolkit {
class Stage;
}

// The window manager over the toolkit: it owns the stage, its five layers, the windows and the tweens. A subclass says
// how a window is made. It keeps no history, so Back() does nothing and the navigation mode is ignored.
class BaseFGUIManager : public WindowOwner {
public:
    struct OpenWindow {
        std::string_view name;
        toolkit::Component* top;
    };

    BaseFGUIManager();
    ~BaseFGUIManager() override;

    void Initialize() override;
    void Update(float deltaTime) override;
    // The elements stay in memory until the manager is destroyed, for those who still point at them.
    void Terminate() override;

    [[nodiscard]] engine::Vec2 Resolution() const override;
    void Back() override {}
    void Clear() override { DestroyAll(); }

    // Makes and opens the window before it returns.
    void ShowWindow(WindowClass type, std::any data, int siblingIndex, UILayer layer, NavigationMode mode) override;
    void CloseWindow(std::string_view name, NavigationMode mode) override;

    // These throw std::logic_error before Initialize, and GetLayer also for what is not one of the five layers.
    [[nodiscard]] toolkit::Component& gRoot() const;
    [[nodiscard]] toolkit::Component& GetLayer(UILayer layer) const;

    // As they are drawn, the lowest first.
    [[nodiscard]] std::vector<OpenWindow> OpenWindows() const;

    [[nodiscard]] tween::Runner& Tweens() { return tweens; }

protected:
    [[nodiscard]] toolkit::Stage& GetStage() const;
    // Opens a window, or a scene in place of the current one.
    void Present(IUIWindow& ui, UILayer layer, int siblingIndex, std::any data, BaseFGUIWindow::Opening opening);
    // How a show that is asked for now comes about.
    [[nodiscard]] static BaseFGUIWindow::Opening OpeningNow();

private:
    void Forget(IUIWindow& window) final;
    void InitializeUILayer();
    void ShowSceneInternal(IUIWindow& ui, int siblingIndex, std::any data);
    void ShowInternal(IUIWindow& ui, UILayer layer, int siblingIndex, std::any data, BaseFGUIWindow::Opening opening);

    std::unique_ptr<toolkit::Stage> stage;
    tween::Runner tweens;
    std::array<toolkit::Ref<toolkit::Component>, static_cast<std::size_t>(UILayer::Max)> uiLayers;
    IUIWindow* fguiScene = nullptr;
};

}  // namespace tessaly
