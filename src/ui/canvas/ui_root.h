#pragma once

#include <array>
#include <string>

#include "platform/engine/canvas.h"
#include "platform/engine/canvas_graphics.h"
#include "platform/engine/geometry.h"
#include "ui/ui_window.h"

namespace tessaly {

// The canvases that hold the canvas windows: "UIRoot", which survives scene changes, and one child for each layer.
class UIRoot {
public:
    // Builds the hierarchy, scaled by the settings UIWidth, UIHeight and UIMatchWidthOrHeight. It stores those that are
    // missing. Templates may name EmptyRayCast from then on.
    void Initialize();

    [[nodiscard]] engine::Vec2 Resolution() const { return rootCanvas ? rootCanvas->Size() : engine::Vec2{}; }

    // These two throw std::out_of_range for what is not one of the five layers.
    void AddToLayer(UILayer layer, IUIWindow& ui);
    void SetLayerAlpha(UILayer layer, float alpha);

private:
    struct ChildCanvasData {
        engine::Ref<engine::SceneObject> Root;
        engine::Ref<engine::CanvasGroup> Group;
    };

    engine::SceneObject& CreateUIRoot();
    static ChildCanvasData CreateChildCanvas(engine::SceneObject& root, std::string childCanvasName, int order);
    static engine::Camera& CreateUICamera(engine::SceneObject& root);

    engine::Ref<engine::Canvas> rootCanvas;
    std::array<ChildCanvasData, kUILayerNames.size()> canvasDatas;
};

}  // namespace tessaly
