#pragma once

#include <any>
#include <utility>

#include "platform/base/lifetime.h"
#include "platform/engine/canvas_graphics.h"
#include "platform/engine/scene_object.h"
#include "ui/ui_window.h"

namespace tessaly {

// Makes a canvas window of one scene object, which should carry a CanvasGroup for SetAlpha and Lock to act on. Without
// a scene object every operation does nothing. Its data outlasts a close. It takes data of any type, since the history
// of its manager shows it again with whatever it had.
class BaseUIWindow : public IUIWindow {
public:
    using Data = std::any;

    [[nodiscard]] UILayer Layer() const final { return layer; }
    void SetLayer(UILayer value) final { layer = value; }
    [[nodiscard]] std::any UntypedData() const final { return data; }
    void SetUntypedData(std::any value) final { data = std::move(value); }
    [[nodiscard]] bool IsOpen() const final { return Active(); }

    // Null before Initialize, and once it is destroyed.
    [[nodiscard]] engine::SceneObject* GetSceneObject() const { return sceneObject.Get(); }

    // Ignores anything but a scene object.
    void Initialize(UIObject uiComponent) final;
    // Runs the hook after the change.
    void SetActive(bool active) final;
    void Destroy() final;
    void Destroy(float time) final;
    // Also when its scene object has ended with its scene.
    [[nodiscard]] bool IsDestroyed() const final { return !sceneObject; }
    // Neither runs a hook.
    void Show() override;
    void Close() override;
    void SetAlpha(float alpha) final;
    void Lock(bool isLock) final;
    void SetSiblingIndex(int siblingIndex) final;
    // Ignores anything but a scene object, or null for the top of the hierarchy.
    void SetParent(UIParent parent, bool stayWorldPos) final;

protected:
    virtual void OnInitialize() = 0;

    [[nodiscard]] bool Active() const { return sceneObject && sceneObject->ActiveSelf(); }
    // Like SetActive, but it runs the hook before the change.
    void AssignActive(bool active);

private:
    void Switch(bool active);

    UILayer layer = UILayer::Bottom;
    std::any data;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::SceneObject> sceneObject;
    Lifetime life;
};

}  // namespace tessaly
