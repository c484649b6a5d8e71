/*
 * Draws a skeleton in its current poses as sprites and text. Place runs first and leaves the
 * transform and colour of each bone in `placed`, from which the slots are then drawn in bone
 * order. A slot with a soft rate goes through a layer of its own, around the same DrawSlot that
 * serves the others. When `lags` is set, Draw also records where the skeleton stands, and a slot
 * with lag looks up its older place in that trail.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/font.h"
#include "platform/engine/geometry.h"
#include "platform/engine/painter.h"
#include "platform/engine/render_types.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_template.h"

namespace tessaly::skeleton {
namespace {

using engine::Affine;
using engine::Color;
using engine::Rect;
using engine::Vec2;

Color Greyed(Color color) {
    const float grey = Brightness(color.r, color.g, color.b);
    return {grey, grey, grey, color.a};
}

// Easings that overshoot take a channel out of its range.
float Unit(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

void DrawLabel(engine::Painter& painter, const Slot& slot, std::string_view text, Color color) {
    const engine::TextStyle style{.size = slot.fontSize,
                                  .color = color.WithAlpha(1),
                                  .bold = true,
                                  .outline = slot.outline,
                                  .outlineColor = slot.outlineColor};
    engine::Font& font = engine::DefaultFont();
    // The pivot is a fraction of the text's box: {0.5, 0.5} on a text 80 wide and 20 high puts the
    // corner at (-40, -10). The alpha goes through the painter instead of the style, so that the
    // outline fades with the letters.
    const Vec2 corner = -slot.pivot * Vec2{font.Measure(text, style), font.LineHeight(style.size)};
    painter.Fade(color.a);
    painter.DrawText(text, corner + Vec2{0, font.Ascent(style.size)}, style);
}

}  // namespace

void Skeleton::Draw(engine::Painter& painter) {
    Place();
    if (lags) LeaveFootprint(painter.CurrentTransform().Apply({}));
    for (std::size_t bone = 0; bone < placed.size(); ++bone) {
        if (!Data().bones[bone].slot || placed[bone].color.a <= 0) continue;
        if (Data().bones[bone].slot->softRate) {
            DrawSoftSlot(painter, bone);
        } else {
            DrawSlot(painter, bone);
        }
    }
}

void Skeleton::DrawSoftSlot(engine::Painter& painter, std::size_t bone) {
    const Slot& slot = *Data().bones[bone].slot;
    const Picture* picture = PictureOf(bone);
    if (picture == nullptr) return DrawSlot(painter, bone);
    if (softLayers.size() < placed.size()) softLayers.resize(placed.size());
    auto& layer = softLayers[bone];
    if (!layer) layer = std::make_unique<engine::SoftLayer>(*slot.softRate);
    // The circle inside the picture, however the bone turns it.
    const Affine& transform = placed[bone].transform;
    const Vec2 size = slot.size.value_or(picture->size);
    const Vec2 center = transform.Apply(Rect::At(-slot.pivot * size, size).Center());
    // Gives the scale whatever the turn: at 30 degrees and scale 2, a is about 1.73 and b is 1 in
    // size, which makes 2 again.
    const float scale = std::hypot(transform.a, transform.b);
    const Vec2 reach = size * scale;
    const bool inLayer = painter.BeginSoft(*layer, Rect::At(center - reach / 2, reach));
    DrawSlot(painter, bone);
    if (inLayer) painter.EndSoft();
}

void Skeleton::Place() {
    const Placed origin{Affine::Scaling({scaleX, 1}), engine::kWhite};
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Bone& bone = Data().bones[i];
        const Pose& pose = poses[i];
        // A parent's index must be lower than its child's, because its place is read in the same
        // pass.
        const Placed& parent = bone.parent == kNone ? origin : placed[bone.parent];
        const auto local = Affine::Placement({pose[kX], pose[kY]}, pose[kRotation], {pose[kScaleX], pose[kScaleY]});
        Color color{Unit(pose[kRed]), Unit(pose[kGreen]), Unit(pose[kBlue]), Unit(pose[kColorAlpha] * pose[kAlpha])};
        if (skin != nullptr) {
            if (const auto tint = skin->tints.find(static_cast<int>(i)); tint != skin->tints.end()) {
                // The children inherit the tint, since their colours are multiplied by this one.
                color = color * tint->second;
            }
        }
        placed[i] = {parent.transform * Affine::Rotation(bone.turn) * local, parent.color * color};
    }
}

void Skeleton::LeaveFootprint(Vec2 position) {
    // A second draw at the same clock replaces its footprint, so no two share a time and
    // PositionAgo does not divide by zero.
    std::erase_if(trail, [this](const Footprint& old) { return old.time < clock - kMaxLag || old.time == clock; });
    trail.push_back({clock, position});
}

// Needs a footprint at or after the time asked for, which the one Draw has just left provides.
// With x = 10 at 1.0 s and x = 20 at 1.2 s, the time 1.05 has a weight of 0.25 and gives x = 12.5.
// A time before the oldest footprint gets the oldest position.
Vec2 Skeleton::PositionAgo(float seconds) const {
    const double time = clock - seconds;
    const auto next = std::ranges::lower_bound(trail, time, {}, &Footprint::time);
    if (next == trail.begin()) return next->position;
    const Footprint& last = *std::prev(next);
    return Lerp(last.position, next->position, static_cast<float>((time - last.time) / (next->time - last.time)));
}

const Picture* Skeleton::PictureOf(std::size_t bone) const {
    const std::string_view name = Shown(bone);
    // A skin replaces only what is shown as kOwnImage; other names, and bones the skin leaves out,
    // use the slot's attachments.
    if (skin != nullptr && name == kOwnImage) {
        const auto found = skin->images.find(static_cast<int>(bone));
        if (found != skin->images.end()) return &source->pictures[found->second];
    }
    const auto& own = Data().bones[bone].slot->attachments;
    const auto found = own.find(name);
    return found == own.end() ? nullptr : &source->pictures[found->second];
}

const engine::Texture& Skeleton::Atlas() const {
    return IsGrey() ? *source->greyAtlas : *source->atlas;
}

void Skeleton::DrawSlot(engine::Painter& painter, std::size_t bone) const {
    const Slot& slot = *Data().bones[bone].slot;
    const Color color = IsGrey() ? Greyed(placed[bone].color) : placed[bone].color;
    const engine::Painter::Scope scope(painter);
    // The trail is kept in coordinates outside the skeleton, so the old place is brought back into
    // its own: without scaling, a skeleton that went from x = 100 to 130 draws this slot 30 to the
    // left.
    if (slot.lag > 0) painter.Translate(painter.CurrentTransform().Inverse().Apply(PositionAgo(slot.lag)));
    painter.Transform(placed[bone].transform);
    if (slot.additive) painter.SetBlendMode(engine::BlendMode::Add);

    if (slot.fontSize > 0) return DrawLabel(painter, slot, Shown(bone), color);
    const Picture* picture = PictureOf(bone);
    const float fill = Unit(poses[bone][kFill]);
    if (picture == nullptr || fill == 0) return;
    const Vec2 size = slot.size.value_or(picture->size);
    // Crops the region and the target alike, so the picture is cut off and not squeezed: at 0.25,
    // a region 200 wide gives its first 50 pixels.
    const Vec2 filled{fill, 1};
    painter.DrawSprite(Atlas(), Rect::At(picture->region.Position(), picture->region.Size() * filled),
                       Rect::At(-slot.pivot * size, size * filled), color);
}

}  // namespace tessaly::skeleton
