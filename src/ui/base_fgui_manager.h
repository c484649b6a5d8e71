#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/system.h"
#include "platform/toolkit/component.h"
#include "platform/tween/tween.h"
#include "ui/ui_manager.h"

namespace tessaly {

namespace toolkit {
class Stage;
}

// The window manager over the toolkit: it owns the stage, its five layers, the windows and the tweens. A subclass says
// how a window is made. It keeps no history, so Back() does nothing and the navigation mode is ignored.
class BaseFGUIManager : public IUIManager, public ISystem {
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
    [[nodiscard]] bool IsOpenByPredicate(const Predicate& predicate) const override;
    void Back() override {}
    void CloseAll() override;
    void CloseAllByCondition(const Predicate& condition) override;
    void SetAllAlpha(float alpha) override;
    void LockAll(bool isLock) override;
    void DestroyAll() override;
    void Clear() override { DestroyAll(); }

    // Makes and opens the window before it returns.
    void ShowWindow(WindowClass type, std::any data, int siblingIndex, UILayer layer, NavigationMode mode) override;
    void CloseWindow(std::string_view name, NavigationMode mode) override;
    void PreloadWindow(WindowClass type) override;
    void DestroyWindow(std::string_view name) override;
    [[nodiscard]] IUIWindow* FindWindow(std::string_view name) const override;

    // These throw std::logic_error before Initialize, and GetLayer also for what is not one of the five layers.
    [[nodiscard]] toolkit::Component& gRoot() const;
    [[nodiscard]] toolkit::Component& GetLayer(UILayer layer) const;

    // As they are drawn, the lowest first.
    [[nodiscard]] std::vector<OpenWindow> OpenWindows() const;

    [[nodiscard]] tween::Runner& Tweens() { return tweens; }

protected:
    // An initialized window, or null after a logged error.
    [[nodiscard]] virtual std::unique_ptr<IUIWindow> CreateUIObject(WindowClass type) = 0;

    [[nodiscard]] toolkit::Stage& GetStage() const;
    IUIWindow& Register(std::string_view name, std::unique_ptr<IUIWindow> window);
    // Opens a window, or a scene in place of the current one.
    void Present(IUIWindow& ui, UILayer layer, int siblingIndex, std::any data);

private:
    struct Entry {
        std::string_view name;
        std::unique_ptr<IUIWindow> window;
    };

    void InitializeUILayer();
    IUIWindow* GetOrCreatorUIWindow(WindowClass type);
    void ShowSceneInternal(IUIWindow& ui, int siblingIndex, std::any data);
    void ShowInternal(IUIWindow& ui, UILayer layer, int siblingIndex, std::any data);
    // A copy, because hooks may register and destroy windows.
    [[nodiscard]] std::vector<IUIWindow*> Windows() const;

    std::unique_ptr<toolkit::Stage> stage;
    tween::Runner tweens;
    std::array<toolkit::Ref<toolkit::Component>, static_cast<std::size_t>(UILayer::Max)> uiLayers;
    std::vector<Entry> uiDic;  // In the order of registration.
    IUIWindow* fguiScene = nullptr;
    // A destroyed window is deleted in the second update after it, when no call or queued event refers to it any more.
    std::vector<std::unique_ptr<IUIWindow>> justDestroyed;
    std::vector<std::unique_ptr<IUIWindow>> dueForDeletion;
};

}  // namespace tessaly
