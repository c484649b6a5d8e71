#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/geometry.h"
#include "platform/tween/ease.h"

// What an animation file describes (docs/animations.md), with its shorthands spelled out.
namespace tessaly::skeleton {

// The numbers that pose a bone. Attachment is an index into SkeletonData::attachmentNames.
enum Channel : std::size_t {
    kX,
    kY,
    kRotation,
    kScaleX,
    kScaleY,
    kAlpha,
    kRed,
    kGreen,
    kBlue,
    kColorAlpha,
    kFill,
    kAttachment,
    kChannelCount,
};

using Pose = std::array<float, kChannelCount>;

inline constexpr int kNone = -1;
inline constexpr Pose kRestPose = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, kNone};

// The name under which a slot holds the picture given as its `image`, or by a skin.
inline constexpr std::string_view kOwnImage = "image";

// The longest time by which a slot may trail behind its skeleton.
inline constexpr float kMaxLag = 0.5f;

struct Slot {
    std::map<std::string, int, std::less<>> attachments;  // Indices into SkeletonData::images.
    std::string attachment;                               // The one shown at first; a text slot's text.
    std::optional<engine::Vec2> size;
    engine::Vec2 pivot{0.5f, 0.5f};
    bool additive = false;
    // For a round light without a sharp edge: drawn at a lower resolution into a picture of its own, over the circle
    // inside its picture, this many times a second at most.
    std::optional<float> softRate;
    float fontSize = 0;  // Above 0 for a text slot.
    float outline = 0;
    engine::Color outlineColor = engine::kBlack;
    float lag = 0;

    // Whether the slot can show an attachment of that name.
    [[nodiscard]] bool Accepts(std::string_view name) const {
        return fontSize > 0 || name.empty() || name == kOwnImage || attachments.contains(name);
    }
};

// The copies of a repeated slot share their name. A parent comes before its children.
struct Bone {
    std::string name;
    int parent = kNone;
    Pose setup = kRestPose;
    float turn = 0;
    float delay = 0;
    std::optional<Slot> slot;
};

struct Key {
    float time = 0;
    float value = 0;
    tween::Ease ease = tween::Ease::Linear;
};

struct Curve {
    int bone = 0;
    Channel channel = kX;
    std::vector<Key> keys;  // By time, never empty.

    [[nodiscard]] float At(float time) const;
};

struct Event {
    std::string name;
    float time = 0;
};

struct Animation {
    std::string name;
    float duration = 0;
    bool wrap = false;
    std::vector<Curve> curves;  // Of two on one channel, the later holds.
    std::vector<Event> events;  // By time.
};

struct Skin {
    std::string name;
    std::map<int, int> images;  // By bone.
    std::map<int, engine::Color> tints;
};

struct SkeletonData {
    engine::Vec2 size{200, 200};
    // For a light without a sharp edge: the updates a second of the picture that it is drawn into, at a lower
    // resolution, over `size` around its origin. None draws it on the screen itself.
    std::optional<float> softRate;
    // Of a loop that may move in steps: how many times a second it is drawn; none in every decoration's frame.
    float loopRate = 0;
    std::vector<Bone> bones;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    std::vector<std::string> images;  // Paths, as written.
    std::vector<std::string> attachmentNames;
    std::string autoplay;

    [[nodiscard]] const Animation* FindAnimation(std::string_view name) const;
    [[nodiscard]] const Skin* FindSkin(std::string_view name) const;
};

// Reads the text of an animation file. Throws std::runtime_error, naming what is wrong and where.
[[nodiscard]] SkeletonData ParseSkeleton(std::string_view text);

}  // namespace tessaly::skeleton
