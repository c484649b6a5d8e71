/*
 * Rewrites layout JSON into a plainer form before it is compiled. ExpandComponent follows "like"
 * back to the original and lays the component's own parts over it, with repeated children written
 * out one by one. ExpandStyles does the same for the styles that a set of properties names. In
 * both, what is laid on later wins.
 */
#include "layout/expand.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "layout/sources.h"

namespace tessaly::layout_tools {
namespace {

// Circles are found by depth alone, so a straight chain of more than 16 links is refused as well.
constexpr int kMaxDepth = 16;

// Reaches strings at any depth, but not the keys of objects. The result stays a string: "{i}"
// becomes "3", not the number 3.
void SubstituteCounter(Json& json, int counter) {
    static constexpr std::string_view kCounter = "{i}";
    if (json.is_structured()) {
        for (Json& inner : json) SubstituteCounter(inner, counter);
    } else if (json.is_string()) {
        auto& text = json.get_ref<std::string&>();
        for (auto at = text.find(kCounter); at != std::string::npos; at = text.find(kCounter)) {
            text.replace(at, kCounter.size(), std::to_string(counter));
        }
    }
}

void Shift(Json& child, const std::array<float, 2>& offset) {
    for (std::size_t axis = 0; axis < offset.size(); ++axis) {
        // Skipping a zero leaves a word such as "center" alone; a coordinate that does move has to
        // be a number.
        if (offset[axis] == 0) continue;
        Json& coordinate = child.at(child.contains("rect") ? "rect" : "pos").at(axis);
        coordinate = coordinate.get<float>() + offset[axis];
    }
}

void AppendRepeated(Json child, Json& children) {
    if (!child.contains("repeat")) return children.push_back(std::move(child));
    const int count = Take(child, "repeat");
    const int from = Take(child, "from", 0);
    const int columns = Take(child, "columns", 0);
    const std::array<float, 2> step = Take(child, "step", {0, 0});
    for (int i = 0; i < count; ++i) {
        Json copy = child;
        SubstituteCounter(copy, from + i);
        if (copy.contains("at")) copy["at"] = copy["at"].get<int>() + i;
        // With 3 columns and a step of [100, 40], i = 5 is column 2 and row 1, a shift of 200, 40.
        // Without columns both parts of the step grow with i.
        const int column = columns > 0 ? i % columns : i;
        const int row = columns > 0 ? i / columns : i;
        Shift(copy, {step[0] * static_cast<float>(column), step[1] * static_cast<float>(row)});
        children.push_back(std::move(copy));
    }
}

void ChangeChildren(Json& children, const Json& changes) {
    for (const auto& change : changes.items()) {
        const auto named = [&](const Json& child) { return child.value("name", "") == change.key(); };
        const auto child = std::find_if(children.begin(), children.end(), named);
        if (child == children.end()) throw Error("no child \"" + change.key() + "\" to change");
        // A null in the change removes that key, and an array is replaced whole.
        child->merge_patch(change.value());
    }
}

Json Expand(const Sources& sources, const PackageSource& package, Json own, int depth) {
    if (depth > kMaxDepth) throw Error("components are like each other in a circle");
    Json result = {{"children", Json::array()}};
    if (const Json like = Take(own, "like"); !like.is_null()) {
        const auto original = sources.FindComponent(package, like);
        result = Expand(sources, original.package, original.source.json, depth + 1);
        result.erase("bind");
        // Done before the component's own children are added, so a change reaches the inherited
        // ones alone, with repeats already under their final names.
        ChangeChildren(result["children"], Take(own, "change"));
    }
    for (const Json& child : Take(own, "children")) AppendRepeated(child, result["children"]);
    for (const auto& [key, value] : own.items()) {
        if ((key == "controllers" || key == "transitions") && result.contains(key)) {
            // Merged by name: inherited a and b with own b and c give a, the own b, and c.
            result[key].update(value);
        } else {
            result[key] = value;
        }
    }
    return result;
}

void AppendStyled(const Sources& sources, Json properties, Json& result, int depth) {
    if (depth > kMaxDepth) throw Error("styles include each other in a circle");
    // Styles go in first and in the order listed, so a later one overrides an earlier one and the
    // properties written beside them override both.
    for (const Json& style : AsList(Take(properties, "style", Json::array()))) {
        AppendStyled(sources, sources.Themed("styles", style), result, depth + 1);
    }
    result.update(properties);
}

}  // namespace

Json ExpandComponent(const Sources& sources, const PackageSource& package, const Json& component) {
    return Expand(sources, package, component, 0);
}

Json ExpandStyles(const Sources& sources, const Json& properties) {
    Json result = Json::object();
    AppendStyled(sources, properties, result, 0);
    return result;
}

// Removing the key lets a caller treat what remains as properties. A key written as null comes
// back as null, not as `otherwise`.
Json Take(Json& object, const std::string& key, Json otherwise) {
    if (!object.is_object()) throw Error("expected {...}, not " + object.dump());
    if (!object.contains(key)) return otherwise;
    Json value = std::move(object[key]);
    object.erase(key);
    return value;
}

Json AsList(const Json& value) {
    return value.is_array() ? value : Json::array({value});
}

}  // namespace tessaly::layout_tools
