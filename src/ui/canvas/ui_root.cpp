/*
 * Builds the canvas hierarchy for the canvas windows and routes each window to its layer.
 * Initialize makes the root object first, then a child canvas per layer name, then the camera, and
 * last scales the root from the stored settings. The children's object and group are kept in
 * canvasDatas, indexed by the value of UILayer, and AddToLayer and SetLayerAlpha look them up
 * there. Both therefore have something to work on only after Initialize has run.
 */
#include "ui/canvas/ui_root.h"

#include <cstddef>
#include <utility>

#include "framework/core/app.h"
#include "framework/data/app_setting.h"
#include "platform/engine/canvas.h"
#include "platform/engine/canvas_graphics.h"
#include "platform/engine/geometry.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "ui/canvas/empty_ray_cast.h"
#include "ui/ui_window.h"

namespace tessaly {
namespace {

constexpr const char* kSceneLayer = "UI";
constexpr int kDefaultWidth = 1920;
constexpr int kDefaultHeight = 1080;
constexpr engine::Vec3 kCameraPosition{0, 0, -100};

// Starts from the default resolution, so a scaler is usable even when there is no settings system;
// in that case the match value is left as the component had it.
void ApplySettings(engine::CanvasScaler& scaler) {
    scaler.referenceResolution = {kDefaultWidth, kDefaultHeight};
    auto* settings = App::GetSystem<AppSetting>();
    if (settings == nullptr) return;

    SettingField width;
    SettingField height;
    // Width and height count only as a pair. With UIWidth stored as 1280 and no UIHeight, the
    // scaler keeps 1920 by 1080, and both defaults are stored.
    if (settings->TryGetSetting("UIWidth", width) && settings->TryGetSetting("UIHeight", height)) {
        scaler.referenceResolution = {static_cast<float>(width.IntValue), static_cast<float>(height.IntValue)};
    } else {
        settings->SetSetting("UIWidth", kDefaultWidth);
        settings->SetSetting("UIHeight", kDefaultHeight);
    }
    SettingField match;
    if (!settings->TryGetSetting("UIMatchWidthOrHeight", match)) settings->SetSetting("UIMatchWidthOrHeight", 0);
    scaler.matchWidthOrHeight = match.FloatValue;
}

}  // namespace

void UIRoot::Initialize() {
    engine::MainWorld().RegisterComponent<EmptyRayCast>("EmptyRayCast");
    engine::SceneObject& root = CreateUIRoot();
    for (std::size_t i = 0; i < canvasDatas.size(); ++i) {
        // The array index is the layer's value and also fixes the drawing order: index 0 gets
        // sorting order 1 and index 4 gets 5. Reordering kUILayerNames therefore changes both
        // which canvas a layer means and what covers what.
        canvasDatas[i] = CreateChildCanvas(root, kUILayerNames[i], static_cast<int>(i) + 1);
    }
    rootCanvas->camera = &CreateUICamera(root);
    ApplySettings(root.AddComponent<engine::CanvasScaler>());
    root.AddComponent<engine::CanvasTouch>();
}

engine::SceneObject& UIRoot::CreateUIRoot() {
    engine::SceneObject& root = engine::MainWorld().Create("UIRoot");
    root.SetLayer(kSceneLayer);
    root.KeepAcrossScenes();
    rootCanvas = &root.AddComponent<engine::Canvas>();
    return root;
}

UIRoot::ChildCanvasData UIRoot::CreateChildCanvas(engine::SceneObject& root, std::string childCanvasName, int order) {
    engine::SceneObject& child = root.CreateChild(std::move(childCanvasName));
    child.SetLayer(kSceneLayer);
    child.AddComponent<engine::Canvas>().sortingOrder = order;
    return {&child, &child.AddComponent<engine::CanvasGroup>()};
}

engine::Camera& UIRoot::CreateUICamera(engine::SceneObject& root) {
    engine::SceneObject& object = root.CreateChild("UICamera");
    object.SetLocalPosition(kCameraPosition);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.renderedLayer = kSceneLayer;
    return camera;
}

void UIRoot::AddToLayer(UILayer layer, IUIWindow& ui) {
    ui.SetParent(canvasDatas.at(static_cast<std::size_t>(layer)).Root.Get(), false);
}

void UIRoot::SetLayerAlpha(UILayer layer, float alpha) {
    // The group is held by a Ref, which is tested first, so the call does nothing while the Ref is
    // empty. The index is still checked by at().
    if (const auto& group = canvasDatas.at(static_cast<std::size_t>(layer)).Group) group->alpha = alpha;
}

}  // namespace tessaly
