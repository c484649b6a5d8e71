#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/system.h"
#include "ui/ui_manager.h"
#include "ui/ui_window.h"

namespace tessaly {

// What the window managers have in common: the table of windows, one of each class, from their creation to their end.
class WindowOwner : public IUIManager, public ISystem {
public:
    void Update(float deltaTime) override;

    [[nodiscard]] bool IsOpenByPredicate(const Predicate& predicate) const override;
    void CloseAll() override;
    void CloseAllByCondition(const Predicate& condition) override;
    void SetAllAlpha(float alpha) override;
    void LockAll(bool isLock) override;
    void DestroyAll() override;

    void PreloadWindow(WindowClass type) override { GetOrCreate(type); }
    void DestroyWindow(std::string_view name) override;
    [[nodiscard]] IUIWindow* FindWindow(std::string_view name) const override;

protected:
    struct Entry {
        std::string_view name;
        std::unique_ptr<IUIWindow> window;
    };

    // An initialized window, or null.
    [[nodiscard]] virtual std::unique_ptr<IUIWindow> CreateUIObject(WindowClass type) = 0;
    // How CloseAll and CloseAllByCondition close a window.
    virtual void Dismiss(IUIWindow& window) { window.Close(); }
    // The window has left the table and is about to be destroyed.
    virtual void Forget(IUIWindow& window) = 0;

    // Null when there is none. One that was destroyed behind the manager's back leaves the table here.
    IUIWindow* FindLiving(std::string_view name);
    // Null when it cannot be made.
    IUIWindow* GetOrCreate(WindowClass type);
    IUIWindow& Register(std::string_view name, std::unique_ptr<IUIWindow> window);
    // For the destructor of a manager whose windows rely on its members. It runs no hooks.
    void DeleteWindows();
    // In the order of registration.
    [[nodiscard]] const std::vector<Entry>& Registered() const { return uiDic; }

private:
    std::vector<Entry> uiDic;
    // A destroyed window is deleted in the second update after it, when no call or queued event refers to it any more.
    std::vector<std::unique_ptr<IUIWindow>> justDestroyed;
    std::vector<std::unique_ptr<IUIWindow>> dueForDeletion;
};

}  // namespace tessaly
