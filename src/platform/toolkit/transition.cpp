/*
 * Plays a layout's keyframe tracks by sampling them at one shared time and writing the values into
 * the poses of the component or its children. Play rewinds, shows the first pose and calls
 * StartTicking on the owner; Advance then moves the time and hands back the completion callback
 * after the last round. A finished transition keeps its last pose until Stop puts the channels
 * back to rest. The description is held by reference, so it must outlive the transition.
 */
#include "platform/toolkit/transition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/clock.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/layout/description.h"
#include "platform/tween/ease.h"

namespace tessaly::toolkit {
namespace {

using layout::Channel;

// Needs at least one key, sorted by time. Before the first key the first value holds, after the
// last key the last one. In between, the ease of the key being approached applies: from 0 at 0 s
// to 10 at 2 s, time 0.5 gives progress 0.25 and, if linear, 2.5.
float Sample(const layout::Track& track, float time) {
    // Finds the first key strictly later than `time`. So last.time <= time < next->time, and the
    // division below never meets a zero span, even when two keys share a time.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &layout::Keyframe::time);
    if (next == track.keys.begin()) return next->value;
    const layout::Keyframe& last = *std::prev(next);
    // Visibility is not blended: a value between 0 and 1 is not 0, so Show would take it as
    // visible from the start of the span.
    if (next == track.keys.end() || track.channel == Channel::Visible) return last.value;
    const float progress = (time - last.time) / (next->time - last.time);
    return std::lerp(last.value, next->value, tween::Evaluate(static_cast<tween::Ease>(next->ease), progress));
}

}  // namespace

Transition::Transition(Component& component, const layout::Transition& timeline)
    : owner(component), description(timeline) {
    // The track that ends last sets the length. back() needs a key in every track; without tracks
    // the duration stays 0.
    for (const layout::Track& track : description.tracks) duration = std::max(duration, track.keys.back().time);
}

const std::string& Transition::Name() const {
    return description.name;
}

void Transition::Play(int times, Callback onComplete) {
    // A negative count loops for ever, and 0 still plays one round.
    roundsLeft = times < 0 ? kForever : std::max(times, 1);
    completion = std::move(onComplete);
    time = 0;
    shownStep = -1;
    // Set before ShowTime, because Show passes on whether this is an endless loop from `playing`
    // and `roundsLeft`.
    playing = posed = true;
    ShowTime();
    owner.StartTicking();
}

void Transition::Stop() {
    playing = false;
    completion = nullptr;
    // `posed` outlasts `playing`, so a transition that ran to its end is still put back here,
    // while one that was never played touches no pose.
    if (!std::exchange(posed, false)) return;
    for (const layout::Track& track : description.tracks) Show(track, std::nullopt);
}

Transition::Callback Transition::Advance(float seconds) {
    if (!playing) return {};
    time += seconds;
    if (roundsLeft == kForever) {
        // Wraps into the current round. The test for 0 keeps fmod from answering NaN.
        time = duration > 0 ? std::fmod(time, duration) : 0;
        if (description.rate > 0) {
            // Limits redraws to changes of the game clock's step: at rate 10, game time 1.26 is
            // step 12, and the pose stays until step 13. `time` has already moved on, so nothing
            // is lost by returning early.
            const auto step = static_cast<std::int64_t>(std::floor(engine::Time().GameTime() * description.rate));
            if (step == std::exchange(shownStep, step)) return {};
        }
    } else {
        // One long frame may finish several rounds: with duration 1, time 2.5 and 3 rounds left,
        // it ends at time 0.5 with 1 left. The last round is not subtracted, so `time` stays at or
        // past the end and Sample gives the final values.
        for (; time >= duration && roundsLeft > 1; --roundsLeft) time -= duration;
        playing = time < duration;
    }
    ShowTime();
    // The callback is moved out before the caller runs it, so it can call Play with a new one
    // without that being cleared afterwards.
    return playing ? nullptr : std::exchange(completion, nullptr);
}

float Transition::OpeningTimeLeft() const {
    if (!playing || !description.automatic || roundsLeft == kForever) return 0;
    // `roundsLeft` includes the present round: 3 left, duration 2 and time 0.5 give 4 + 1.5 = 5.5
    // seconds.
    return static_cast<float>(roundsLeft - 1) * duration + std::max(duration - time, 0.0F);
}

void Transition::OnShownChanged(bool shown) {
    // Code that waits for the end of an automatic transition gets it, whatever happens to the component.
    if (!description.automatic || completion) return;
    if (shown) {
        Play(description.loop ? kForever : 1);
    } else {
        Stop();
    }
}

void Transition::ShowTime() {
    for (const layout::Track& track : description.tracks) Show(track, Sample(track, time));
}

// Without a value the channel goes back to rest.
void Transition::Show(const layout::Track& track, std::optional<float> value) {
    Element* target = track.child == layout::kNone ? &owner : owner.BuiltChild(track.child);
    if (target == nullptr) return;
    // Starts from the present pose and changes one channel, so that several tracks can act on the
    // same element.
    Pose pose = target->pose;
    switch (track.channel) {
        case Channel::X:
            pose.offset.x = value.value_or(0);
            break;
        case Channel::Y:
            pose.offset.y = value.value_or(0);
            break;
        case Channel::Rotation:
            pose.rotation = value.value_or(0);
            break;
        case Channel::Scale:
            pose.scale.x = pose.scale.y = value.value_or(1);
            break;
        case Channel::ScaleX:
            pose.scale.x = value.value_or(1);
            break;
        case Channel::ScaleY:
            pose.scale.y = value.value_or(1);
            break;
        case Channel::Alpha:
            // Alpha and visibility rest as an empty value, which differs from an alpha of 0;
            // offsets and rotation rest at 0, scales at 1.
            pose.alpha = value;
            break;
        case Channel::Visible:
            pose.visible = value ? std::optional(*value != 0) : std::nullopt;
            break;
    }
    target->SetPose(pose, playing && roundsLeft == kForever);
}

}  // namespace tessaly::toolkit
