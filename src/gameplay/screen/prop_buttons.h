#pragma once

#include <any>

#include "platform/base/lifetime.h"

namespace tessaly {

class fui_GameScene;

// The level screen's three prop buttons, and the flight of a newly obtained prop to its button.
class PropButtons {
public:
    void Init(fui_GameScene& sceneView);

    // Shows the counters. With a prop's index as the argument, that prop shines and then flies to its button.
    void RefreshPropState(const std::any& args);
    void EndFlight();

private:
    void PlayFlyPropAni(int index);
    void FlyToButton(int index);

    fui_GameScene* view = nullptr;
    Lifetime flight;
};

}  // namespace tessaly
