/*
 * Builds a SkeletonData from the JSON of an animation file in one pass. Parser reads bones, slots,
 * skins and animations in that order, since each part looks up names that the parts before it have
 * made. Bones and slots go into one vector, and `copies` maps a name to the indices of its copies
 * there. The values of bones and curves are read anew for each copy through a Copy, which resolves
 * the shorthands. A failure is thrown, and gathers the keys that lead to it on its way out.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/engine/color.h"
#include "platform/skeleton/shorthand.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/tween/ease.h"

namespace tessaly::skeleton {
namespace {

constexpr float kDefaultFontSize = 32;

// A key of the file, and the run of channels that it sets.
struct Property {
    std::string_view name;
    Channel first;
    // The channels are consecutive, from `first` on, so their order in the Channel enum matters:
    // kScaleY must follow kScaleX, and the other three colour channels kRed.
    std::size_t count = 1;
};

constexpr Property kProperties[] = {
    {"x", kX},           {"y", kY},         {"rotation", kRotation}, {"scale", kScaleX, 2}, {"scaleX", kScaleX},
    {"scaleY", kScaleY}, {"alpha", kAlpha}, {"color", kRed, 4},      {"fill", kFill},       {"attachment", kAttachment},
};

const Property* FindProperty(std::string_view name) {
    const auto* found = std::ranges::find(kProperties, name, &Property::name);
    return found == std::end(kProperties) ? nullptr : found;
}

[[noreturn]] void Refuse(std::string_view what, std::string_view name) {
    throw std::runtime_error(fmt::format("{} \"{}\"", what, name));
}

// Calls `read(key, value)` for each member, and puts the key in front of whatever goes wrong.
template <class Reader>
void ForEachMember(const Json& object, Reader read) {
    if (!object.is_object()) throw std::runtime_error("an object is needed");
    for (const auto& [key, value] : object.items()) {
        try {
            read(key, value);
        } catch (const std::exception& error) {
            // Nested calls build a path: an unknown key "loop" in the animation "idle" ends as
            // "idle: loop: unknown key".
            throw std::runtime_error(fmt::format("{}: {}", key, error.what()));
        }
    }
}

// Calls `read(value)` if the object has the member.
template <class Reader>
void WithMember(const Json& object, const char* key, Reader read) {
    if (const auto found = object.find(key); found != object.end()) read(*found);
}

// The reads by WithMember pass over a key they don't ask for, so a misspelt one would go unnoticed
// without this.
void AllowOnly(const Json& object, std::initializer_list<std::string_view> keys) {
    ForEachMember(object, [keys](const std::string& key, const Json&) {
        if (std::ranges::find(keys, key) == keys.end()) throw std::runtime_error("unknown key");
    });
}

// Finds the text or appends it. When it is missing, the index found equals the old size, which is
// the place the new entry takes.
int Intern(std::vector<std::string>& table, const std::string& text) {
    const auto index = std::ranges::find(table, text) - table.begin();
    if (index == std::ssize(table)) table.push_back(text);
    return static_cast<int>(index);
}

class Parser {
public:
    SkeletonData Read(const Json& root) {
        AllowOnly(root, {"size", "soft", "rate", "play", "bones", "slots", "skins", "animations"});
        WithMember(root, "size", [&](const Json& size) { data.size = Single().Pair(size); });
        WithMember(root, "soft", [&](const Json& rate) { data.softRate = Single().Number(rate); });
        WithMember(root, "rate", [&](const Json& rate) { data.loopRate = Single().Number(rate); });
        WithMember(root, "bones", [&](const Json& bones) { ReadBones(bones, false); });
        WithMember(root, "slots", [&](const Json& slots) { ReadBones(slots, true); });
        WithMember(root, "skins", [&](const Json& skins) {
            ForEachMember(skins, [&](const std::string& pattern, const Json& skin) { ReadSkins(pattern, skin); });
        });
        WithMember(root, "animations", [&](const Json& animations) {
            ForEachMember(animations, [&](const std::string& name, const Json& body) { ReadAnimation(name, body); });
        });
        data.autoplay = root.value("play", "");
        if (!data.autoplay.empty() && !data.FindAnimation(data.autoplay)) Refuse("unknown animation", data.autoplay);
        // A member isn't moved on return by itself. The move leaves the parser emptied, so each
        // Parser serves one Read.
        return std::move(data);
    }

private:
    // For values that belong to no copy: a spread gives its first bound and a choice its first
    // option, while a draw still takes a random number.
    Copy Single() { return {0, 1, random}; }

    [[nodiscard]] const std::vector<int>& CopiesOf(std::string_view name) const {
        const auto found = copies.find(Trim(name));
        if (found == copies.end()) Refuse("unknown bone or slot", name);
        return found->second;
    }

    // Calls `visit(bone, copy)` for every copy of every name in a list such as "glow,spark".
    template <class Visitor>
    void ForEachCopy(std::string_view names, Visitor visit) {
        for (const std::string_view name : Split(names, ',')) {
            const auto& bones = CopiesOf(name);
            const auto count = static_cast<int>(bones.size());
            // Copies are counted within their own name. With 3 of glow and 2 of spark, a spread
            // runs over the 3 and then afresh over the 2.
            for (int i = 0; i < count; ++i) visit(bones[i], Copy{i, count, random});
        }
    }

    [[nodiscard]] const Slot& SlotOf(int bone) const {
        if (const auto& slot = data.bones[bone].slot) return *slot;
        Refuse("not a slot:", data.bones[bone].name);
    }

    static void CheckAttachment(const Slot& slot, const std::string& name) {
        if (!slot.Accepts(name)) Refuse("unknown attachment", name);
    }

    // One number for each channel of the property.
    std::array<float, 4> ReadValue(const Property& property, const Json& value, const Copy& copy) {
        // The index travels as a float like any other channel. An empty name gets an index too, so
        // a key that hides the slot differs from kNone, which means that nothing is keyed.
        if (property.first == kAttachment)
            return {static_cast<float>(Intern(data.attachmentNames, copy.Choice(value)))};
        if (property.first == kRed) {
            const engine::Color color = ParseColor(copy.Choice(value));
            return {color.r, color.g, color.b, color.a};
        }
        // The number is read once and used twice, so "scale" gives both axes the same random draw.
        const float number = copy.Number(value);
        return {number, number};
    }

    void ReadBones(const Json& list, bool areSlots) {
        for (const Json& entry : list) {
            const auto name = entry.at("name").get<std::string>();
            const float count = entry.contains("repeat") ? Single().Number(entry["repeat"]) : 1;
            // Bones and slots share `copies`, so a slot can't take the name of a bone either.
            if (copies.contains(name)) Refuse("a second bone or slot", name);
            // Tested before the cast to int, which drops a fraction: 2.5 makes 2 copies.
            if (count < 1 || count > kMaxCopies) Refuse("bad repeat in", name);
            std::vector<int> made;
            for (Copy copy{0, static_cast<int>(count), random}; copy.index < copy.count; ++copy.index) {
                made.push_back(static_cast<int>(data.bones.size()));
                // The entry is read again for each copy, which is how spreads, draws and choices
                // can come out different.
                data.bones.push_back(ReadBone(name, entry, areSlots, copy));
            }
            // Entered only once every copy is made. A bone that names itself or a later one as its
            // parent is therefore refused as unknown, which keeps parents ahead of their children.
            copies[name] = std::move(made);
        }
    }

    Bone ReadBone(const std::string& name, const Json& entry, bool isSlot, const Copy& copy) try {
        Bone bone{.name = name};
        if (isSlot) bone.slot = Slot{.attachment = std::string(kOwnImage)};
        ForEachMember(entry, [&](const std::string& key, const Json& value) {
            if (ReadBoneKey(bone, key, value, copy)) return;
            if (!isSlot || !ReadSlotKey(*bone.slot, key, value, copy)) throw std::runtime_error("unknown key");
        });
        // Waits until all the keys are read: the pictures or the font size that make the name
        // acceptable may come after it.
        if (isSlot) CheckAttachment(*bone.slot, bone.slot->attachment);
        return bone;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
    }

    bool ReadBoneKey(Bone& bone, const std::string& key, const Json& value, const Copy& copy) {
        // "attachment" is a property as well, but in a slot it is a name and not a channel, so it
        // is left to ReadSlotKey.
        if (const Property* property = FindProperty(key); property && property->first != kAttachment) {
            std::copy_n(ReadValue(*property, value, copy).begin(), property->count, &bone.setup[property->first]);
        } else if (key == "bone") {
            const auto& parents = CopiesOf(copy.Choice(value));
            // Children beyond the number of parents start over: with 3 parents, copy 4 hangs on
            // parent 1.
            bone.parent = parents[copy.index % parents.size()];
        } else if (key == "turn") {
            bone.turn = copy.Number(value);
        } else if (key == "delay") {
            bone.delay = copy.Number(value);
        } else {
            return key == "name" || key == "repeat";
        }
        return true;
    }

    bool ReadSlotKey(Slot& slot, const std::string& key, const Json& value, const Copy& copy) {
        if (key == "image") {
            slot.attachments[std::string(kOwnImage)] = Intern(data.images, copy.Choice(value));
        } else if (key == "attachments") {
            ReadAttachments(slot, value, copy);
        } else if (key == "attachment") {
            slot.attachment = copy.Choice(value);
        } else if (key == "text") {
            slot.attachment = copy.Choice(value);
            // A size above 0 is what marks a text slot. One that was read before the text is kept.
            if (slot.fontSize <= 0) slot.fontSize = kDefaultFontSize;
        } else if (key == "fontSize") {
            slot.fontSize = copy.Number(value);
        } else if (key == "outline") {
            slot.outlineColor = ParseColor(copy.Choice(value.at(0)));
            slot.outline = copy.Number(value.at(1));
        } else if (key == "size") {
            slot.size = copy.Pair(value);
        } else if (key == "pivot") {
            slot.pivot = copy.Pair(value);
        } else if (key == "blend") {
            slot.additive = value == "add";
            if (!slot.additive && value != "normal") Refuse("unknown blend", copy.Choice(value));
        } else if (key == "soft") {
            slot.softRate = copy.Number(value);
        } else if (key == "lag") {
            slot.lag = std::clamp(copy.Number(value), 0.0f, kMaxLag);
        } else {
            return false;
        }
        return true;
    }

    void ReadAttachments(Slot& slot, const Json& attachments, const Copy& copy) {
        ForEachMember(attachments, [&](const std::string& pattern, const Json& file) {
            // "{1..3}" with "walk{00}" adds the names 1, 2 and 3 for walk01, walk02 and walk03.
            for (const NumberedName& numbered : ExpandName(pattern)) {
                slot.attachments[numbered.name] = Intern(data.images, numbered.Fill(copy.Choice(file)));
            }
        });
    }

    void ReadSkins(const std::string& pattern, const Json& body) {
        const auto names = ExpandName(pattern);
        for (const NumberedName& numbered : names) {
            Skin& skin = data.skins.emplace_back(Skin{.name = numbered.name});
            // The place in the pattern acts as the copy's index: with three skins, "a|b" gives a,
            // b, a.
            const Copy ofSkin{static_cast<int>(&numbered - names.data()), static_cast<int>(names.size()), random};
            ForEachMember(body, [&](const std::string& slots, const Json& value) {
                const std::string text = numbered.Fill(ofSkin.Choice(value));
                ForEachCopy(slots, [&](int bone, const Copy&) {
                    // A tint may go on a plain bone too. An image needs a slot, and a text slot is
                    // passed over, so one list can name both kinds.
                    if (text.starts_with('#')) {
                        skin.tints[bone] = ParseColor(text);
                    } else if (SlotOf(bone).fontSize <= 0) {
                        skin.images[bone] = Intern(data.images, text);
                    }
                });
            });
        }
    }

    void ReadAnimation(const std::string& name, const Json& body) {
        AllowOnly(body, {"extends", "duration", "wrap", "keys", "events"});
        Animation animation;
        WithMember(body, "extends", [&](const Json& baseName) {
            const Animation* base = data.FindAnimation(baseName.get<std::string>());
            if (base == nullptr) Refuse("unknown animation", baseName.get<std::string>());
            // Copies the curves, events and duration, for the keys below to add to. The base must
            // have been read already, as an animation is appended only at the end.
            animation = *base;
        });
        animation.name = name;
        animation.wrap = body.value("wrap", animation.wrap);
        WithMember(body, "keys", [&](const Json& keys) {
            ForEachMember(keys,
                          [&](const std::string& path, const Json& value) { ReadCurves(animation, path, value); });
        });
        WithMember(body, "events", [&](const Json& events) { ReadEvents(animation, events); });
        // Comes after keys and events, which only ever lengthen the animation. A written duration
        // replaces the one they led to, even by a shorter one.
        WithMember(body, "duration", [&](const Json& duration) { animation.duration = Single().Number(duration); });
        if (animation.duration < 0) throw std::runtime_error("negative duration");
        data.animations.push_back(std::move(animation));
    }

    void ReadEvents(Animation& animation, const Json& events) {
        ForEachMember(events, [&](const std::string& name, const Json& times) {
            // A lone number iterates as a list of one.
            for (const Json& time : times) animation.events.push_back({name, Single().Number(time)});
        });
        std::ranges::stable_sort(animation.events, {}, &Event::time);
        if (!animation.events.empty()) animation.duration = std::max(animation.duration, animation.events.back().time);
    }

    void ReadCurves(Animation& animation, std::string_view path, const Json& value) {
        const auto dot = path.rfind('.');
        const Property* property = dot == std::string_view::npos ? nullptr : FindProperty(path.substr(dot + 1));
        if (property == nullptr) throw std::runtime_error("unknown property");
        // A lone value becomes one key at time 0: 0.5 turns into [[0, 0.5]]. An array is taken as
        // a list of keys.
        const Json keys = value.is_array() ? value : Json::array({Json::array({0, value})});
        if (keys.empty()) throw std::runtime_error("no keys");
        ForEachCopy(path.substr(0, dot), [&](int bone, const Copy& copy) {
            std::vector<Curve> curves;
            curves.reserve(property->count);
            for (std::size_t i = 0; i < property->count; ++i) curves.push_back({bone, Channel(property->first + i)});
            for (const Json& key : keys) ReadKey(curves, *property, key, copy);
            for (Curve& curve : curves) {
                std::ranges::stable_sort(curve.keys, {}, &Key::time);
                // The delay moves the keys of this bone later: a last key at 1.2 with a delay of
                // 0.3 ends at 1.5. A single key holds its value at every time, so the delay
                // doesn't matter to it.
                const float end = curve.keys.back().time + (curve.keys.size() > 1 ? data.bones[bone].delay : 0);
                animation.duration = std::max(animation.duration, end);
                animation.curves.push_back(std::move(curve));
            }
        });
    }

    void ReadKey(std::vector<Curve>& curves, const Property& property, const Json& key, const Copy& copy) {
        if (!key.is_array() || key.size() < 2 || key.size() > 3)
            throw std::runtime_error("a key is [time, value, easing]");
        const std::string easeName = key.size() == 3 ? copy.Choice(key[2]) : "Linear";
        const auto ease = tween::ParseEase(easeName);
        if (!ease) Refuse("unknown easing", easeName);
        if (property.first == kAttachment) CheckAttachment(SlotOf(curves[0].bone), copy.Choice(key[1]));
        // Read once for all the channels. When the time and the value are both draws, swapping
        // these lines would change the numbers they get.
        const float time = copy.Number(key[0]);
        const auto values = ReadValue(property, key[1], copy);
        // The easing belongs to the stretch that leads to this key, as Curve::At uses it.
        for (std::size_t i = 0; i < curves.size(); ++i) curves[i].keys.push_back({time, values[i], *ease});
    }

    SkeletonData data;
    std::map<std::string, std::vector<int>, std::less<>> copies;
    Random random;  // Always from the same seed: an effect looks the same in every run.
};

}  // namespace

SkeletonData ParseSkeleton(std::string_view text) {
    try {
        return Parser().Read(ParseJson(text));
    } catch (const Json::exception& error) {
        // Json::exception isn't a std::runtime_error, the one type that callers are promised.
        throw std::runtime_error(error.what());
    }
}

}  // namespace tessaly::skeleton
