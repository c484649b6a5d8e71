/*
 * Drives a window through one scene object, whose active flag is also the open state. SetActive
 * and AssignActive run the hooks when that flag really changes, while Show and Close only switch
 * it. The object can vanish with its scene, so the reference is tested before each use.
 */
#include "ui/canvas/base_ui_window.h"

#include <utility>
#include <variant>

#include "framework/extensions/transform_extension.h"
#include "framework/timers/time_manager.h"
#include "platform/engine/canvas_graphics.h"
#include "platform/engine/scene_object.h"
#include "ui/ui_window.h"

namespace tessaly {

void BaseUIWindow::Initialize(UIObject uiComponent) {
    auto* const* object = std::get_if<engine::SceneObject*>(&uiComponent);
    if (object == nullptr || *object == nullptr) return;
    sceneObject = *object;
    canvasGroup = SceneObjectExtension::TryGetOrAddComponent<engine::CanvasGroup>(**object);
    OnInitialize();
    // An object that arrives active gets its hook here, since a later SetActive(true) would see no
    // change.
    if (Active()) OnEnable();
}

void BaseUIWindow::Switch(bool active) {
    if (sceneObject) sceneObject->SetActive(active);
}

void BaseUIWindow::SetActive(bool active) {
    if (!sceneObject || active == Active()) return;
    Switch(active);
    active ? OnEnable() : OnDisable();
}

// During the hook Active() still gives the old state, and a hook that throws leaves the object as
// it was.
void BaseUIWindow::AssignActive(bool active) {
    if (!sceneObject || active == Active()) return;
    active ? OnEnable() : OnDisable();
    Switch(active);
}

void BaseUIWindow::Show() {
    Switch(true);
}

void BaseUIWindow::Close() {
    Switch(false);
}

void BaseUIWindow::Destroy() {
    if (!sceneObject) return;
    OnDestroy();
    // The reference is cleared first, so a Destroy called from within finds nothing left to do.
    if (const auto doomed = std::exchange(sceneObject, nullptr)) doomed->Destroy();
}

void BaseUIWindow::Destroy(float time) {
    TimeManager::Start(time, life.Guard([this] { Destroy(); }));
}

void BaseUIWindow::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void BaseUIWindow::Lock(bool isLock) {
    if (canvasGroup) canvasGroup->interactable = !isLock;
}

void BaseUIWindow::SetSiblingIndex(int siblingIndex) {
    if (sceneObject) sceneObject->SetSiblingIndex(siblingIndex);
}

void BaseUIWindow::SetParent(UIParent parent, bool stayWorldPos) {
    auto* const* object = std::get_if<engine::SceneObject*>(&parent);
    if (sceneObject && object != nullptr) sceneObject->SetParent(*object, stayWorldPos);
}

}  // namespace tessaly
