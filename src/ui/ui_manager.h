#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/base/type_name.h"
#include "platform/engine/geometry.h"
#include "ui/ui_window.h"

namespace tessaly {

// Whether a show or a close enters the history that Back() walks, where a manager keeps one.
enum class NavigationMode { None, Navigation };

// A window class as a value: its simple name, by which it is registered, and the way to make one.
struct WindowClass {
    std::string_view name;
    std::unique_ptr<IUIWindow> (*create)() = nullptr;

    template <std::derived_from<IUIWindow> T>
    [[nodiscard]] static constexpr WindowClass Of() {
        return {TypeName<T>(), []() -> std::unique_ptr<IUIWindow> { return std::make_unique<T>(); }};
    }
};

// Opens, closes and finds windows by their class. It keeps one window of each class, made at its first show; closing
// only hides it. An operation on a class that has no window yet does nothing. Main thread only.
class IUIManager {
public:
    using Predicate = std::function<bool(IUIWindow&)>;

    // As a sibling index: above the other windows of the layer.
    static constexpr int kOnTop = -1;

    virtual ~IUIManager() = default;

    // The size of the screen in UI units.
    [[nodiscard]] virtual engine::Vec2 Resolution() const = 0;

    // The window need not be open yet when this returns. One that is open already only takes the new data and place,
    // and is not opened anew. A scene goes to the Bottom layer and first closes the scene before it, even if that is
    // itself. The data is of the type that the window class names as its `Data`.
    template <class T>
    void Show(typename T::Data data = {}, int siblingIndex = kOnTop, UILayer layer = UILayer::Normal,
              NavigationMode mode = NavigationMode::Navigation) {
        ShowWindow(WindowClass::Of<T>(), std::any(std::move(data)), siblingIndex, layer, mode);
    }

    template <class T>
    void Close(NavigationMode mode = NavigationMode::Navigation) {
        CloseWindow(TypeName<T>(), mode);
    }

    // Makes the window now, hidden.
    template <class T>
    void Preload() {
        PreloadWindow(WindowClass::Of<T>());
    }

    template <class T>
    void Destroy() {
        DestroyWindow(TypeName<T>());
    }

    // The window, open or not, or null.
    template <class T>
    [[nodiscard]] T* GetUI() const {
        return dynamic_cast<T*>(FindWindow(TypeName<T>()));
    }

    template <class T>
    [[nodiscard]] bool IsContains() const {
        return FindWindow(TypeName<T>()) != nullptr;
    }

    template <class T>
    [[nodiscard]] bool IsOpen() const {
        const IUIWindow* window = FindWindow(TypeName<T>());
        return window != nullptr && window->IsOpen();
    }

    template <class T>
    void SetSiblingIndex(int siblingIndex) {
        if (IUIWindow* window = FindWindow(TypeName<T>())) window->SetSiblingIndex(siblingIndex);
    }

    template <class T>
    void SetAlpha(float alpha) {
        if (IUIWindow* window = FindWindow(TypeName<T>())) window->SetAlpha(alpha);
    }

    template <class T>
    void Lock(bool isLock) {
        if (IUIWindow* window = FindWindow(TypeName<T>())) window->Lock(isLock);
    }

    // Whether the predicate accepts any window. It is asked about closed ones too.
    [[nodiscard]] virtual bool IsOpenByPredicate(const Predicate& predicate) const = 0;
    virtual void Back() = 0;
    virtual void CloseAll() = 0;
    // An empty condition closes nothing.
    virtual void CloseAllByCondition(const Predicate& condition) = 0;
    virtual void SetAllAlpha(float alpha) = 0;
    virtual void LockAll(bool isLock) = 0;
    virtual void DestroyAll() = 0;
    virtual void Clear() = 0;

    // What the templates above call, for callers that have the class as a value or a name. The data is not checked
    // until the window takes it.
    virtual void ShowWindow(WindowClass type, std::any data, int siblingIndex, UILayer layer, NavigationMode mode) = 0;
    virtual void CloseWindow(std::string_view name, NavigationMode mode) = 0;
    virtual void PreloadWindow(WindowClass type) = 0;
    virtual void DestroyWindow(std::string_view name) = 0;
    [[nodiscard]] virtual IUIWindow* FindWindow(std::string_view name) const = 0;
};

// The registered window manager. Throws std::logic_error when there is none.
[[nodiscard]] IUIManager& Ui();

}  // namespace tessaly
