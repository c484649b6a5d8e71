/*
 * Gives tests a screen layer that exists on the main screen exactly as long as the object does,
 * and a one-call way to capture a drawing. The main screen must be there for the layer's whole
 * life.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/image.h"
#include "platform/engine/input.h"
#include "platform/engine/painter.h"
#include "platform/engine/screen.h"

namespace tessaly::engine {

// A layer on the main screen that draws with a given function and notes its input.
class TestLayer : public ScreenLayer {
public:
    explicit TestLayer(std::function<void(Painter&)> draw, int order = 0) : draw(std::move(draw)) {
        MainScreen().AddLayer(*this, order);
    }
    ~TestLayer() override { MainScreen().RemoveLayer(*this); }

    void Draw(Painter& painter) override {
        if (draw) draw(painter);
    }
    // Notes the event even when it then declines it.
    bool OnPointer(const PointerEvent& event) override {
        events.push_back(event);
        return takesInput;
    }

    std::vector<PointerEvent> events;
    bool takesInput = false;

private:
    std::function<void(Painter&)> draw;
};

inline Image Render(std::function<void(Painter&)> draw) {
    // Stays registered until the capture has been taken.
    const TestLayer layer(std::move(draw));
    return MainScreen().Capture();
}

}  // namespace tessaly::engine
