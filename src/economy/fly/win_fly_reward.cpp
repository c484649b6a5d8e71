/*
 * Flies reward icons to the money and gold counters and counts the counters up once the icons have
 * landed. Each credit joins the queue of callbacks, flies its icons through Deliver and Fly, then
 * runs CountUp, whose end finishes the oldest credit. Several credits may overlap; a counter's
 * number of running credits tells whether balance changes may be written at once or must wait in
 * newest. The flights lifetime ties all tweens together, so that closing can end them in one step,
 * after which OnClose runs the callbacks still queued.
 */
#include "economy/fly/win_fly_reward.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/net/http_net_setting.h"
#include "game/ports/economy_ports.h"
#include "game/state/game_data.h"
#include "game/state/game_mgr.h"
#include "game/util/audio_define.h"
#include "platform/engine/engine.h"
#include "platform/engine/geometry.h"
#include "platform/tween/step.h"
#include "platform/tween/tween.h"
#include "protocol/money.h"
#include "ui/bindings/A_Common.h"
#include "ui/tweens.h"
#include "ui/ui_manager.h"
#include "ui/ui_window.h"
#include "ui/window.h"

namespace tessaly {
namespace {

using engine::Vec2;

constexpr int kIconsPerFlight = 10;
// Icons leave one after another: the tenth starts 0.18 s after the first.
constexpr int kSpread = 100;
constexpr float kLargestScale = 1.3F;
constexpr float kIconInterval = 0.02F;
constexpr float kSpreadSeconds = 0.5F;
constexpr float kFallSeconds = 0.5F;
// Longer than the fall, so an icon is still shrinking for 0.15 s after it has landed, and only
// then is it recycled.
constexpr float kShrinkSeconds = 0.65F;
constexpr float kCountSeconds = 0.5F;
constexpr Vec2 kDiamondLanding{31, 43};  // In its counter's icon.

// What a money counter counts in.
double Units(Money amount) {
    return static_cast<double>(amount.InHundredths());
}

// The two axes are drawn separately, so the icons scatter over a square around the start and not
// over a circle.
Vec2 RandomSpread() {
    const auto draw = [] { return static_cast<float>(engine::Rng().Range(-kSpread, kSpread)); };
    return {draw(), draw()};
}

}  // namespace

// Beneath every window of the normal layer, so that the head bar and the icons pass under the window that the player
// reads (its title, figures and buttons), and under a packet that is still closing, rather than over them. Over the
// level screen alone they fly in sight.
void RewardFlyPort::Fly(ShowFlyRewardData data) {
    Ui().Preload<WinFlyReward>();  // Or two credits of one frame would each build a window.
    Ui().Show<WinFlyReward>(std::move(data), 0, UILayer::Normal);
}

void WinFlyReward::OnInitialize() {
    SetShowMask(false);
    view->mainCashComp->SetTouchable(false);
    CounterOf(RewardType::Money) = {view->mainCashComp->TextCoin, view->mainCashComp->t0};
    CounterOf(RewardType::Gold) = {view->CompWechat->TextCoin, view->CompWechat->t0};
}

void WinFlyReward::AddEvent() {
    Listen(EventDefine::MoneyChanged, {this, &WinFlyReward::FollowBalances});
}

void WinFlyReward::OnShow() {
    Window::OnShow();
    // Must come before TakeCredit, which sends the icons to the positions found here.
    InitTargetPos();
    TakeCredit();
}

void WinFlyReward::OnDataReplaced() {
    TakeCredit();
}

void WinFlyReward::OnClose() {
    Window::OnClose();
    StopAllTween();
    // The queue is emptied before the first callback runs, so a callback that brings a new credit
    // does not alter the list being walked. Credits cut short by the closing still get their
    // callbacks.
    for (const Action& callback : std::exchange(callbacks, {})) {
        if (callback) callback();
    }
}

void WinFlyReward::StopAllTween() {
    // The tweens end before the icons go back to the pool; otherwise a flight still running would
    // move an icon already returned and recycle it a second time.
    flights.Renew();
    while (!flying.empty()) Recycle(flying.back());
    for (Counter& counter : counters) {
        counter.credits = 0;
        counter.pulse->Stop();
    }
}

void WinFlyReward::InitTargetPos() {
    if (std::exchange(initializedTargetPos, true)) return;
    // The order must follow RewardType, whose value Deliver uses as the index: money first, then
    // gold.
    targetPosArray = {view->GlobalToLocal(view->mainCashComp->png_icon->LocalToGlobal({})),
                      view->GlobalToLocal(view->CompWechat->png_icon->LocalToGlobal(kDiamondLanding))};
}

void WinFlyReward::UpdateIcon() {
    const bool isBind = Player().IsBind;
    const std::string& iconUrl = HttpNetSetting::Instance().IconUrl;
    view->ButtonHead->isBind->SetSelectedIndex(isBind ? 1 : 0);
    if (isBind && !iconUrl.empty()) view->ButtonHead->headComp->loader_icon->SetUrl(iconUrl);
}

void WinFlyReward::TakeCredit() {
    PlaySound(AudioDefine::RedpackageFly);
    // A copy, since closing or a callback may replace the window's arguments while this credit is
    // still being handled.
    const ShowFlyRewardData credit = Args();
    const bool hasMoney = credit.AddMoney > Money();
    const bool hasGold = credit.AddWXCoin > 0;
    // A credit of nothing flies no icons. It closes the window only if no earlier credit is under
    // way, and its callback runs at once without joining the queue.
    if (!hasMoney && !hasGold) {
        if (callbacks.empty()) Close();
        if (credit.Callback) credit.Callback();
        return;
    }

    RefreshUI(credit);
    // An empty callback is queued too, because the queue's length stands for the number of credits
    // still running.
    callbacks.push_back(credit.Callback);
    const Action finish = [this] { FinishOldestCredit(); };
    const Vec2 centre = view->LocalToGlobal(view->Size() * 0.5F);
    if (hasMoney) {
        // A credit of both kinds must finish only once, so the money delivery gets no finish and
        // the gold one, started after it, carries it.
        Deliver(RewardType::Money, credit.MoneyStartGlobalPos.value_or(centre), Units(credit.TargetMoney),
                hasGold ? nullptr : finish);
    }
    if (hasGold) Deliver(RewardType::Gold, credit.GoldStartGlobalPos.value_or(centre), credit.TargetWXCoin, finish);
}

// A counter that is busy with an earlier credit goes on from where it is.
void WinFlyReward::RefreshUI(const ShowFlyRewardData& credit) {
    // Comes first because it records the newest balances and writes them. The lines below then set
    // an idle counter back to the amount before the credit: a target of 500 with 120 added starts
    // at 380.
    FollowBalances();
    if (credit.AddMoney > Money() && CounterOf(RewardType::Money).credits == 0) {
        Write(RewardType::Money, Units(credit.TargetMoney - credit.AddMoney));
    }
    if (credit.AddWXCoin > 0 && CounterOf(RewardType::Gold).credits == 0) {
        Write(RewardType::Gold, credit.TargetWXCoin - credit.AddWXCoin);
    }
    UpdateIcon();
}

void WinFlyReward::FollowBalances() {
    const auto follow = [this](RewardType type, double balance) {
        // Kept even while the counter is busy, since CountUp reads it when the last running credit
        // ends.
        CounterOf(type).newest = balance;
        if (CounterOf(type).credits == 0) Write(type, balance);
    };
    const GameRemoteData& player = Player();
    follow(RewardType::Money, Units(player.Money()));
    follow(RewardType::Gold, player.WxCoin());
}

// Every credit takes the same time, so they end in the order in which they came.
void WinFlyReward::FinishOldestCredit() {
    // The last credit leaves its callback in the queue, because Close leads to OnClose, which runs
    // it.
    if (callbacks.size() == 1) return Close();
    // Taken out of the queue before it is called, so a callback that brings a new credit finds the
    // queue without the finished one.
    const Action callback = std::move(callbacks.front());
    callbacks.pop_front();
    if (callback) callback();
}

// The newest balance is the one that RefreshUI has just read: the server may have corrected the credit's own target
// while the window was opening.
void WinFlyReward::Deliver(RewardType type, Vec2 start, double target, Action onCounted) {
    // Counted from take-off and not from landing, so that a balance change during the flight does
    // not show the new amount before the icons arrive.
    ++CounterOf(type).credits;
    Fly(type, start, targetPosArray.at(static_cast<std::size_t>(type)),
        [this, type, target, onCounted = std::move(onCounted)] {
            if (type == RewardType::Money) PlaySound(AudioDefine::money);
            CountUp(type, target, onCounted);
        });
}

void WinFlyReward::Fly(RewardType type, Vec2 defaultPos, Vec2 targetPos, Action onCompleted) {
    const Vec2 start = view->GlobalToLocal(defaultPos);
    const tween::Tween flight = Tweens().Sequence(flights).OnComplete(std::move(onCompleted));
    for (int i = 0; i < kIconsPerFlight; ++i) {
        fui_flyRed* icon = Get();
        icon->type->SetSelectedIndex(static_cast<int>(type));
        icon->SetVisible(true);
        icon->SetPosition(start);
        icon->SetScale(1);

        // For the tenth icon the spread starts at 0.18 s, the fall at 0.68 s, the landing is at
        // 1.18 s and the recycling at 1.33 s. That last step completes the sequence and starts the
        // count.
        const float spreadAt = kIconInterval * static_cast<float>(i);
        const float fallAt = spreadAt + kSpreadSeconds;
        flight.Insert(spreadAt, MoveTo(icon, start + RandomSpread(), kSpreadSeconds));
        flight.Insert(spreadAt, ScaleTo(icon, engine::Rng().Range(1.0F, kLargestScale), kSpreadSeconds));
        flight.Insert(fallAt, MoveTo(icon, targetPos, kFallSeconds, Ease::InQuart));
        flight.Insert(fallAt, ScaleTo(icon, 1, kShrinkSeconds));
        flight.InsertCallback(fallAt + kShrinkSeconds, [this, icon] { Recycle(icon); });
    }
}

// Of two counts that overlap, the later one writes last.
void WinFlyReward::CountUp(RewardType type, double target, Action onCounted) {
    Counter& counter = CounterOf(type);
    counter.pulse->PlayLoop();
    const auto write = [this, type](double value) { Write(type, value); };
    // With balance 100 and two overlapping credits of 10, the first counts to its own 110 while
    // the second is still flying. The second, if alone by then, counts to the newest balance, 120.
    const double end = counter.credits == 1 ? counter.newest : target;
    Tweens()
        .Start(flights, tween::Value(counter.shown, end, kCountSeconds, write, Ease::Linear))
        .OnComplete([&counter, write, onCounted = std::move(onCounted)] {
            // The balance may have changed during the count, when FollowBalances held it back, so
            // the last credit to end writes the newest value once more.
            if (--counter.credits == 0) {
                counter.pulse->Stop();
                write(counter.newest);
            }
            if (onCounted) onCounted();
        });
}

void WinFlyReward::Write(RewardType type, double value) {
    Counter& counter = CounterOf(type);
    // The unrounded value is kept, so a count that begins in the middle of another goes on without
    // a jump. Only the text is rounded: 1234.6 shows as 1235 units.
    counter.shown = value;
    const std::int64_t units = std::llround(value);
    counter.text->SetText(type == RewardType::Money ? Money::Hundredths(units).YuanText() : std::to_string(units));
}

// A new icon is made only when the pool is empty, so the pool grows to the largest number in
// flight at once. Icons remain children of the view between flights.
fui_flyRed* WinFlyReward::Get() {
    if (flyRedPool.empty()) flyRedPool.push_back(&view->AddChild(fui_flyRed::CreateInstance()));
    flying.push_back(flyRedPool.back());
    flyRedPool.pop_back();
    return flying.back();
}

// The icon moves from flying to the pool, so each one is in exactly one of the two lists.
// StopAllTween relies on this removal for its loop to end.
void WinFlyReward::Recycle(fui_flyRed* flyRed) {
    flyRed->SetVisible(false);
    std::erase(flying, flyRed);
    flyRedPool.push_back(flyRed);
}

}  // namespace tessaly
