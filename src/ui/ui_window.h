#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <variant>

#include "platform/toolkit/element.h"

namespace tessaly {

namespace engine {
class SceneObject;
}

// A higher layer is drawn above a lower one. `Max` is their number.
enum class UILayer { Bottom, Normal, Top, Dynamic, Overlay, Max };
inline constexpr std::array kUILayerNames = {"Bottom", "Normal", "Top", "Dynamic", "Overlay"};

// What a window is built around, and what it can be hung under: the toolkit's objects, or the engine's.
using UIObject = std::variant<std::unique_ptr<toolkit::Element>, engine::SceneObject*>;
using UIParent = std::variant<toolkit::Component*, engine::SceneObject*>;

// A window as its manager sees it. The events UI_OpenWindow and Ui_Hidewindow carry it as an `IUIWindow*`.
class IUIWindow {
public:
    IUIWindow() = default;
    IUIWindow(const IUIWindow&) = delete;
    IUIWindow& operator=(const IUIWindow&) = delete;
    virtual ~IUIWindow() = default;

    // The layer and the data of the last show. Closing clears the data.
    [[nodiscard]] virtual UILayer Layer() const = 0;
    virtual void SetLayer(UILayer value) = 0;
    // The data as a manager carries it from a show to its window; a window reads its own through its class (see
    // Window<> in "ui/window.h"). An empty one stands for a default one. The setter throws std::invalid_argument for
    // data of a type that the window does not take.
    [[nodiscard]] virtual std::any UntypedData() const = 0;
    virtual void SetUntypedData(std::any value) = 0;
    [[nodiscard]] virtual bool IsOpen() const = 0;

    virtual void Initialize(UIObject object) = 0;
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Shows or hides it with no hook but OnEnable or OnDisable.
    virtual void SetActive(bool active) = 0;
    virtual void Destroy() = 0;
    // After so many seconds of scaled time.
    virtual void Destroy(float time) = 0;
    // Its manager then makes a new one at the next show.
    [[nodiscard]] virtual bool IsDestroyed() const = 0;
    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual void SetAlpha(float alpha) = 0;
    // A locked window ignores touches.
    virtual void Lock(bool isLock) = 0;
    // Its place in its layer. A negative one is the last, which is drawn on top.
    virtual void SetSiblingIndex(int siblingIndex) = 0;
    virtual void SetParent(UIParent parent, bool stayWorldPos) = 0;
};

// A window that also implements this is animated after each show, and closes only when CloseAnimation has called back.
class IUIAnimation {
public:
    virtual ~IUIAnimation() = default;
    // `onComplete` may be empty.
    virtual void ShowAnimation(std::function<void()> onComplete) = 0;
    virtual void CloseAnimation(std::function<void()> onComplete) = 0;
};

}  // namespace tessaly
