#pragma once

#include "platform/base/lifetime.h"

namespace tessaly::toolkit {
class Element;
}

namespace tessaly {

// The level screen's button that gives diamonds for an interstitial. It shows only while the host has an ad loaded and
// the server has a reward on offer, and looks for both every 20 seconds.
class InterstitialButton {
public:
    void Init(toolkit::Element& buttonView);

private:
    void loadInterAd();
    void OnAdLoaded();
    void OnButtonDiamond();

    toolkit::Element* button = nullptr;
    Lifetime lifetime;
};

}  // namespace tessaly
