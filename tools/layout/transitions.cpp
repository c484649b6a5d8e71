/*
 * Compiles a transition into tracks of keyframes. CompileTransition takes out the general settings
 * first, so that each remaining key names a track for CompileTrack. Tracks store the index of a
 * child in the owner, so the children must keep their order afterwards.
 */
#include "layout/transitions.h"

#include <cstddef>
#include <string>

#include "layout/compiler.h"
#include "layout/expand.h"
#include "layout/sources.h"
#include "layout/values.h"
#include "platform/toolkit/layout/description.h"
#include "platform/tween/ease.h"

namespace tessaly::layout_tools {
namespace {

layout::Keyframe CompileKey(const Json& json) {
    // A key is a time, a value and optionally an easing.
    const std::string easing = json.size() > 2 ? json.at(2) : "Linear";
    const auto ease = tween::ParseEase(easing);
    if (!ease) throw Error("no easing \"" + easing + "\"");
    const Json& value = json.at(1);
    return {json.at(0), value.is_boolean() ? static_cast<float>(value.get<bool>()) : value.get<float>(),
            static_cast<int>(*ease)};
}

layout::Track CompileTrack(const layout::Component& owner, const std::string& name, const Json& keys) {
    layout::Track track;
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) track.child = IndexOf(owner.children, name.substr(0, dot), "child");
    // The part after the last dot is the channel. Without a dot, npos + 1 wraps to 0 and the whole
    // name is used. The words must follow the order of the enumeration.
    track.channel =
        static_cast<layout::Channel>(Choose(name.substr(dot + 1), "x y rotation scale scaleX scaleY alpha visible"));
    for (const Json& json : keys) {
        const layout::Keyframe key = CompileKey(json);
        // The first key is compared with 0, which rules out negative times. Equal times are
        // allowed.
        if (key.time < (track.keys.empty() ? 0 : track.keys.back().time)) throw Error("keys must be in order of time");
        track.keys.push_back(key);
    }
    if (track.keys.empty()) throw Error("a track needs a key");
    return track;
}

}  // namespace

layout::Transition CompileTransition(const Sources& sources, const layout::Component& owner, const std::string& name,
                                     const Json& json) {
    // A copy, since Take removes what it reads.
    Json tracks = json.is_string() ? sources.Themed("transitions", json) : json;
    layout::Transition transition{name, Take(tracks, "auto", false), Take(tracks, "loop", false), {}};
    transition.rate = Take(tracks, "rate", 0).get<float>();
    for (const auto& item : tracks.items()) {
        Within(item.key(), [&] { transition.tracks.push_back(CompileTrack(owner, item.key(), item.value())); });
    }
    return transition;
}

}  // namespace tessaly::layout_tools
