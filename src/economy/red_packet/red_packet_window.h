#pragma once

#include <utility>
#include <variant>

#include "game/ads/show_video_context.h"
#include "game/notice/notice_mgr.h"
#include "game/state/game_mgr.h"
#include "platform/base/lifetime.h"
#include "ui/animation_defines.h"
#include "ui/bindings/fui_effectContainer.h"
#include "ui/spine_util.h"
#include "ui/tweens.h"
#include "ui/window.h"

namespace tessaly {

// What the red packets share: the light behind the prize, and a claim that is decided once in each showing.
//
// A packet may have two routes to its claim, plainly and after a video. Whichever claims first owns the packet; the
// other claims nothing and shows nothing, also when its video ends much later.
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

    // True for the first route to claim this showing's packet, which then locks the window; false for every later one,
    // and while the window is closed. A route that ends later asks from a callback of its own showing (WhileOpen).
    [[nodiscard]] bool TakeClaim() {
        if (!this->IsOpen() || Claimed()) return false;
        claim = this->Showing().Watch();
        KeepLocked();
        return true;
    }

    [[nodiscard]] bool Claimed() const { return !claim.expired(); }

    // The handler of the claim's reply, which is null after a failure. The handler credits what `rewardOf` reads from
    // the reply, even if this showing has ended by then, or tells the player that the claim failed; then it closes
    // the window.
    template <class RewardOf>
    [[nodiscard]] auto ClaimReply(RewardOf rewardOf) {
        return [rewardOf, close = this->WhileOpen([this] { this->Close(); })](const auto* reply) mutable {
            if (reply) {
                Credit(rewardOf(*reply));
            } else {
                NoticeMgr::Instance().Show("领取失败，请稍后再试");
            }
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
    Lifetime::Token claim;  // Of the showing whose packet has been claimed.
};

}  // namespace tessaly
