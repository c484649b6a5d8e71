/*
 * Keeps windows in a table in the order of registration and retires them in stages. DestroyWindow
 * moves a window out of the table into a waiting list, and Update passes that list on once before
 * deleting it, so a pointer held by a running call stays good for a while. FindLiving weeds out a
 * window that has already ended, which lets GetOrCreate build a successor under the same name.
 */
#include "ui/window_owner.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/ui_manager.h"
#include "ui/ui_window.h"

namespace tessaly {

void WindowOwner::Update(float /*deltaTime*/) {
    // The older batch goes first, then the swap hands over the newer one. A window destroyed
    // between updates 1 and 2 changes lists in 2 and is deleted in 3.
    dueForDeletion.clear();
    dueForDeletion.swap(justDestroyed);
}

void WindowOwner::DeleteWindows() {
    dueForDeletion.clear();
    justDestroyed.clear();
    // The table is already empty when its windows are deleted, so a lookup from a window's
    // destructor meets no half-deleted entry.
    std::exchange(uiDic, {});
}

IUIWindow* WindowOwner::FindWindow(std::string_view name) const {
    const auto found = std::ranges::find(uiDic, name, &Entry::name);
    return found == uiDic.end() ? nullptr : found->window.get();
}

IUIWindow& WindowOwner::Register(std::string_view name, std::unique_ptr<IUIWindow> window) {
    // The entry only views the name, so its characters must outlive the entry. The returned
    // reference survives growth of the table, because the window has its own allocation.
    return *uiDic.emplace_back(Entry{name, std::move(window)}).window;
}

IUIWindow* WindowOwner::FindLiving(std::string_view name) {
    if (const IUIWindow* window = FindWindow(name); window != nullptr && window->IsDestroyed()) DestroyWindow(name);
    return FindWindow(name);
}

IUIWindow* WindowOwner::GetOrCreate(WindowClass type) {
    if (IUIWindow* registered = FindLiving(type.name)) return registered;
    auto created = CreateUIObject(type);
    return created ? &Register(type.name, std::move(created)) : nullptr;
}

bool WindowOwner::IsOpenByPredicate(const Predicate& predicate) const {
    return predicate && std::ranges::any_of(uiDic, [&](const Entry& entry) { return predicate(*entry.window); });
}

void WindowOwner::CloseAll() {
    CloseAllByCondition([](IUIWindow&) { return true; });
}

void WindowOwner::CloseAllByCondition(const Predicate& condition) {
    if (!condition) return;
    std::vector<IUIWindow*> windows;  // A copy, because hooks may register and destroy windows.
    windows.reserve(uiDic.size());
    for (const Entry& entry : uiDic) windows.push_back(entry.window.get());
    // A window that an earlier one's hook destroyed is still visited; its object waits in
    // justDestroyed, so the pointer holds.
    for (IUIWindow* window : windows) {
        if (condition(*window)) Dismiss(*window);
    }
}

void WindowOwner::SetAllAlpha(float alpha) {
    for (const Entry& entry : uiDic) entry.window->SetAlpha(alpha);
}

void WindowOwner::LockAll(bool isLock) {
    for (const Entry& entry : uiDic) entry.window->Lock(isLock);
}

void WindowOwner::DestroyWindow(std::string_view name) {
    const auto found = std::ranges::find(uiDic, name, &Entry::name);
    if (found == uiDic.end()) return;
    // Out of the table before Forget and Destroy run: a hook that looks up the name finds nothing,
    // and the reference stays valid if the list grows.
    IUIWindow& window = *justDestroyed.emplace_back(std::move(found->window));
    uiDic.erase(found);
    Forget(window);
    window.Destroy();
}

void WindowOwner::DestroyAll() {
    while (!uiDic.empty()) DestroyWindow(uiDic.front().name);
}

}  // namespace tessaly
