/*
 * Creates the game's spine effects and keeps the count behind the combo praise. Play raises the
 * count and restarts a five-second timer, and Reset drops the count and hides the holder when that
 * timer runs out.
 */
#include "gameplay/board/effects.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "framework/timers/time_manager.h"
#include "game/util/audio_define.h"
#include "ui/animation_defines.h"
#include "ui/bindings/fui_effectContainer.h"
#include "ui/spine_util.h"

namespace tessaly {
namespace {

constexpr float kComboSeconds = 5;
constexpr int kFirstPraisedCount = 2;
// Each names an animation and its sound.
constexpr std::array kPraise{"good", "great", "excellent", "unbelievable"};

}  // namespace

UISpineContainer& CreateGameEffect(fui_effectContainer& holder, std::string_view resPath) {
    return *SpineUtil::CreateSpine(holder.effectContent, AssetBundleDefine::Game, resPath, true);
}

MoveTrailItem::MoveTrailItem() : particleSystem(AssetBundleDefine::Trail, SpineAnimationDefine::FX_TW) {}

ComboEffect::ComboEffect(fui_effectContainer& effectHolder)
    : holder(effectHolder), comboSpine(CreateGameEffect(effectHolder, SpineAnimationDefine::FX_GOOD)) {
    Reset();
}

void ComboEffect::Play() {
    // Voids the reset that the previous clear left pending: after clears at 0 s and 4 s the combo
    // ends at 9 s, not at 5 s.
    combeTimer.Renew();
    TimeManager::Start(kComboSeconds, combeTimer.Guard([this] { Reset(); }));
    if (++combeCount < kFirstPraisedCount) return;

    // The second clear gives index 0, "good", and the fifth index 3, "unbelievable", which later
    // clears repeat.
    const std::string word = kPraise[std::min<size_t>(combeCount - kFirstPraisedCount, kPraise.size() - 1)];
    holder.SetVisible(true);
    comboSpine.PlaySpine(word);
    PlaySound(word + ".ogg");
}

void ComboEffect::Reset() {
    combeCount = 0;
    holder.SetVisible(false);
}

}  // namespace tessaly
