#pragma once

#include <functional>
#include <utility>

#include "game/state/game_mgr.h"
#include "ui/bindings/fui_effectContainer.h"
#include "ui/spine_util.h"
#include "ui/tweens.h"
#include "ui/window.h"

namespace tessaly {

// What the red packets share: the light behind the prize, and a claim that is made once and then closes the window.
template <class View, class Arguments = std::monostate>
class RedPacketWindow : public Window<View, Arguments> {
protected:
    // Until this showing ends.
    void Shine(fui_effectContainer& holder) {
        toolkit::AnimationLoader* loader = holder.effectContent;
        SpineUtil::CreateSpine(loader, AssetBundleDefine::Red, SpineAnimationDefine::FX_SHINE2)
            ->OnInitializeCompleted([](UISpineContainer& shine) { shine.PlaySpine("appear").AddSpine("idle", true); });
        this->AtClose([loader] { SpineUtil::DestroySpine(loader); });
    }

    // Locks the window, and gives the handler of the claim's reply, which is null after a failure. The handler credits
    // what `rewardOf` reads from the reply, even if this showing has ended by then, and closes the window.
    template <class RewardOf>
    [[nodiscard]] auto BeginClaim(RewardOf rewardOf) {
        KeepLocked();
        return [rewardOf, close = this->WhileOpen([this] { this->Close(); })](const auto* reply) mutable {
            if (reply) Credit(rewardOf(*reply));
            close();
        };
    }

    // To be called before asking for a video. The window takes no taps until the video or its waiting screen has had
    // time to cover it, and none after the video has been watched. A viewer who skips it can choose again.
    void AwaitVideo() {
        constexpr float kCoverSeconds = 1.5F;
        this->Lock(true);
        this->Listen(EventDefine::RewardADClosed, {this, &RedPacketWindow::KeepLocked});
        unlocking = Tweens().Sequence(this->Showing()).AppendInterval(kCoverSeconds);
        unlocking.OnComplete([this] { this->Lock(false); });
    }

    static void Credit(AddRewardData reward) {
        reward.OnlyFly = true;
        GameMgr::Instance().AddCoin(std::move(reward));
    }

private:
    void KeepLocked() {
        unlocking.Kill();
        this->Lock(true);
    }

    tween::Tween unlocking;
};

}  // namespace tessaly
