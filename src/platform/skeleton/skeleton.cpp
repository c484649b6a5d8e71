/*
 * Keeps the moving state of a skeleton: one pose and one attachment name for each bone, by its
 * index in Data().bones. Play and Queue feed the track, Advance moves it on, and ApplyTrack works
 * out the poses afresh from the setup and the current animation. `changed` gathers what alters the
 * picture until Advance reports and clears it.
 */
#include "platform/skeleton/skeleton.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/base/log.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_template.h"
#include "platform/skeleton/track.h"

namespace tessaly::skeleton {

Skeleton::Skeleton(std::shared_ptr<SkeletonTemplate> from) : source(std::move(from)) {
    for (const Bone& bone : Data().bones) {
        poses.push_back(bone.setup);
        attachments.push_back(bone.slot ? bone.slot->attachment : "");
        lags = lags || (bone.slot && bone.slot->lag > 0);
    }
    // ApplyTrack swaps the two and writes over the old elements, so both need their full size
    // before Play.
    lastPoses = poses;
    placed.resize(poses.size());
    if (!Data().skins.empty()) skin = &Data().skins.front();
    if (!Data().autoplay.empty()) Play(Data().autoplay, true);
}

const Animation* Skeleton::Require(std::string_view animation) const {
    const Animation* found = Data().FindAnimation(animation);
    if (found == nullptr) Log::Error(fmt::format("The skeleton {} has no animation \"{}\"", source->name, animation));
    return found;
}

void Skeleton::Play(std::string_view animation, bool loop) {
    if (const Animation* found = Require(animation)) track.Set({found, loop});
    ApplyTrack();
}

void Skeleton::Queue(std::string_view animation, bool loop) {
    if (const Animation* found = Require(animation)) track.Add({found, loop});
    ApplyTrack();
}

void Skeleton::SetSkin(const Skin& value) {
    skin = &value;
    changed = true;
}

void Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    bool found = false;
    // Copies share a name, so the search goes on after a match; one copy that accepts is enough.
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        const Bone& bone = Data().bones[i];
        if (bone.name != slot || !bone.slot || !bone.slot->Accepts(attachment)) continue;
        attachments[i] = attachment;
        found = changed = true;
    }
    if (!found) {
        Log::Error(
            fmt::format("The skeleton {} has no slot \"{}\" that can show \"{}\"", source->name, slot, attachment));
    }
}

std::string_view Skeleton::AttachmentOf(std::string_view slot) const {
    const auto found = std::ranges::find(Data().bones, slot, &Bone::name);
    return found == Data().bones.end() ? std::string_view() : Shown(found - Data().bones.begin());
}

std::string_view Skeleton::Shown(std::size_t bone) const {
    // An animation's key wins over SetAttachment. ApplyTrack resets the channel to the setup, so
    // the set name returns once nothing keys it.
    const auto keyed = static_cast<int>(poses[bone][kAttachment]);
    return keyed == kNone ? attachments[bone] : Data().attachmentNames[keyed];
}

void Skeleton::SetScaleX(float scale) {
    scaleX = scale;
    changed = true;
}

void Skeleton::SetGrey(bool grey) {
    (ownGrey ? *ownGrey : source->grey) = grey;
    changed = true;
}

bool Skeleton::Advance(float deltaTime) {
    clock += deltaTime;
    happened.clear();
    const float timeBefore = track.Time();
    track.Advance(deltaTime * std::max(timeScale, 0.0f), happened);
    // A new entry could stand at the same time value, so what happened counts too.
    if (track.Time() != timeBefore || !happened.empty()) ApplyTrack();
    // Raised after the pose is applied, so handlers see the new one.
    for (const auto& [entry, event] : happened) {
        if (event != nullptr) {
            eventFired.Raise(entry, event->name);
        } else {
            completed.Raise(entry);
        }
    }
    // Comes after the handlers, to include their changes. Slots that lag may move even when the
    // pose stands still.
    return std::exchange(changed, false) || lags;
}

void Skeleton::ApplyTrack() {
    const TrackEntry* entry = track.Current();
    if (entry == nullptr) return;
    const Animation& animation = *entry->animation;
    poses.swap(lastPoses);
    std::ranges::transform(Data().bones, poses.begin(), &Bone::setup);
    for (const Curve& curve : animation.curves) {
        float time = track.Time() - Data().bones[curve.bone].delay;
        // floor also wraps a negative time: with a duration of 2 and a delay of 0.3, time 0.1
        // becomes -0.2 and then 1.8.
        if (animation.wrap && animation.duration > 0)
            time -= animation.duration * std::floor(time / animation.duration);
        poses[curve.bone][curve.channel] = curve.At(time);
    }
    changed = changed || poses != lastPoses;
}

}  // namespace tessaly::skeleton
