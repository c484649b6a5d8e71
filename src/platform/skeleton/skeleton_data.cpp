/*
 * Finds animations and skins by name, and works out a curve's value between its keys.
 */
#include "platform/skeleton/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/tween/ease.h"

namespace tessaly::skeleton {
namespace {

template <class Named>
const Named* FindNamed(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

float Curve::At(float time) const {
    // The first key after `time`, so of several at one time the last holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    // An attachment is an index, so it steps instead of blending.
    if (next == keys.end() || channel == kAttachment) return last.value;
    // From 0 at 0 to 10 at 2, linear, time 0.5 is a share of 0.25 and gives 2.5.
    return std::lerp(last.value, next->value,
                     tween::Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    return FindNamed(animations, name);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    return FindNamed(skins, name);
}

}  // namespace tessaly::skeleton
