#pragma once

#include "game/ads/show_video_context.h"
#include "ui/bindings/fui_videoLoadingEffectContainer.h"
#include "ui/window.h"

namespace tessaly {

class UISpineContainer;

// Covers the wait for a video that is slow to start. Unless it is closed first, it gives up five seconds after its
// animation has played, and raises RewardAdTimeOut with the context that it was opened for.
class WinVideoLoadingEffectContainer final : public Window<fui_videoLoadingEffectContainer, ShowVideoContext> {
private:
    void OnInitialize() override;
    void OnShow() override;
    void OnTimeOut();

    UISpineContainer* spineContainer = nullptr;
    ShowVideoContext param;
};

}  // namespace tessaly
