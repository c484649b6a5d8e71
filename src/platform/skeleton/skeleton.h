#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/engine/color.h"
#include "platform/engine/geometry.h"
#include "platform/engine/painter.h"
#include "platform/engine/texture.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_template.h"
#include "platform/skeleton/track.h"

namespace tessaly::engine {
class Painter;
}

namespace tessaly::skeleton {

// One animated instance of a template: a pose, a skin and a track. It allocates nothing from frame to frame.
// A name that the template lacks is logged as an error, and the call does nothing.
class Skeleton {
public:
    // Wears the first skin, and loops the template's "play" animation if it names one.
    explicit Skeleton(std::shared_ptr<SkeletonTemplate> source);

    [[nodiscard]] const SkeletonData& Data() const { return source->data; }

    void Play(std::string_view animation, bool loop = false);
    void Queue(std::string_view animation, bool loop = false);
    [[nodiscard]] const Track& CurrentTrack() const { return track; }

    [[nodiscard]] float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }

    // Null when the template has no skins. `skin` must be one of Data().
    [[nodiscard]] const Skin* CurrentSkin() const { return skin; }
    void SetSkin(const Skin& skin);

    // Holds except while an animation keys the slot's attachment. An empty name hides it; a text slot takes any text.
    void SetAttachment(std::string_view slot, std::string_view attachment);
    // What the slot shows now; empty for an unknown slot.
    [[nodiscard]] std::string_view AttachmentOf(std::string_view slot) const;

    void SetScaleX(float scale);

    // Greys every skeleton of the template, unless this one was given a look of its own.
    void SetGrey(bool grey);
    void UseOwnLook() { ownGrey = IsGrey(); }
    [[nodiscard]] bool IsGrey() const { return ownGrey.value_or(source->grey); }

    // Lets the slots that lag forget where the skeleton has been.
    void ClearTrail() { trail.clear(); }

    // Moves time on, then raises the events. Their handlers may play anything, but must not destroy the skeleton.
    // Answers whether its picture has changed since the last call.
    bool Advance(float deltaTime);

    // Around the painter's origin.
    void Draw(engine::Painter& painter);

    tessaly::Event<const TrackEntry&> completed;
    tessaly::Event<const TrackEntry&, std::string_view> eventFired;

private:
    // A bone in the skeleton's space.
    struct Placed {
        engine::Affine transform;
        engine::Color color;
    };

    // Where on the screen the origin was drawn.
    struct Footprint {
        double time;
        engine::Vec2 position;
    };

    [[nodiscard]] const Animation* Require(std::string_view animation) const;
    void ApplyTrack();
    [[nodiscard]] std::string_view Shown(std::size_t bone) const;
    [[nodiscard]] const Picture* PictureOf(std::size_t bone) const;
    [[nodiscard]] const engine::Texture& Atlas() const;

    void Place();
    void LeaveFootprint(engine::Vec2 position);
    [[nodiscard]] engine::Vec2 PositionAgo(float seconds) const;
    void DrawSlot(engine::Painter& painter, std::size_t bone) const;
    void DrawSoftSlot(engine::Painter& painter, std::size_t bone);

    std::shared_ptr<SkeletonTemplate> source;
    Track track;
    const Skin* skin = nullptr;
    std::vector<Pose> poses;
    std::vector<Pose> lastPoses;
    std::vector<Placed> placed;
    // Of the soft slots, by bone, once drawn.
    std::vector<std::unique_ptr<engine::SoftLayer>> softLayers;
    std::vector<std::string> attachments;  // By bone.
    std::vector<Notification> happened;
    std::vector<Footprint> trail;
    double clock = 0;
    float timeScale = 1;
    float scaleX = 1;
    std::optional<bool> ownGrey;
    bool lags = false;
    bool changed = true;
};

}  // namespace tessaly::skeleton
