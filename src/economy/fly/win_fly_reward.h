#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

#include "game/notice/view_util.h"
#include "game/ports/economy_ports.h"
#include "platform/base/lifetime.h"
#include "platform/engine/geometry.h"
#include "platform/toolkit/transition.h"
#include "ui/bindings/fui_flyRed.h"
#include "ui/bindings/fui_flyRedCoin.h"
#include "ui/window.h"

namespace tessaly {

// Shows a credit: icons fly into its own copy of the head bar, whose counters then run up. It takes no taps, and lies
// under the windows that are open over the level screen.
//
// A credit that comes while it is open flies at once, beside the earlier ones. Each credit's callback runs once, when
// its count has ended or the window is closed. The counters end at the newest balance, and then the window closes.
class WinFlyReward final : public Window<fui_flyRedCoin, ShowFlyRewardData>, public PassingWindow {
public:
    enum class RewardType { Money, Gold, Max };

    // Ends every flight where it is, and puts its icons away.
    void StopAllTween();

private:
    using Action = std::function<void()>;

    struct Counter {
        toolkit::TextField* text = nullptr;
        toolkit::Transition* pulse = nullptr;
        // In the counter's unit, hundredths of a yuan or diamonds. Only the count in between is fractional.
        double shown = 0;
        double newest = 0;  // The latest balance that is known.
        int credits = 0;    // Those that are still flying or being counted.
    };

    static constexpr auto kTypeCount = static_cast<std::size_t>(RewardType::Max);

    void OnInitialize() override;
    void AddEvent() override;
    void OnShow() override;
    void OnDataReplaced() override;
    void OnClose() override;

    void InitTargetPos();
    void UpdateIcon();
    void TakeCredit();
    void RefreshUI(const ShowFlyRewardData& credit);
    void FollowBalances();
    void FinishOldestCredit();

    void Deliver(RewardType type, engine::Vec2 start, double target, Action onCounted);
    // From a point of the screen to one of the view.
    void Fly(RewardType type, engine::Vec2 defaultPos, engine::Vec2 targetPos, Action onCompleted);
    void CountUp(RewardType type, double target, Action onCounted);
    void Write(RewardType type, double value);
    [[nodiscard]] Counter& CounterOf(RewardType type) { return counters.at(static_cast<std::size_t>(type)); }

    [[nodiscard]] fui_flyRed* Get();
    void Recycle(fui_flyRed* flyRed);

    std::array<Counter, kTypeCount> counters;
    std::array<engine::Vec2, kTypeCount> targetPosArray;
    bool initializedTargetPos = false;
    std::vector<fui_flyRed*> flyRedPool;
    std::vector<fui_flyRed*> flying;
    std::deque<Action> callbacks;  // Of the credits under way, oldest first.
    Lifetime flights;
};

class RewardFlyPort final : public IRewardFlyPort {
public:
    void Fly(ShowFlyRewardData data) override;
};

}  // namespace tessaly
