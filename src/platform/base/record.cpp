#include "platform/base/record.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/json.h"
#include "platform/base/text.h"

namespace tessaly::record_detail {
namespace {

[[noreturn]] void Expected(std::string_view kind, const Json& json) {
    throw JsonError(fmt::format("expected {}, found {}", kind, json.type_name()));
}

const std::string& TextOf(const Json& json) {
    return json.get_ref<const std::string&>();
}

// A flag is no number: a peer that sends true for an amount or a count has sent no figure at all.
double NumberOf(const Json& json) {
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) {
        if (const auto number = ParseNumber(TextOf(json))) return *number;
    }
    Expected("a number", json);
}

std::optional<std::int64_t> ExactIntegerOf(const Json& json) {
    if (json.is_string()) return ParseInteger(TextOf(json));
    if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) return std::nullopt;
    if (json.is_number_integer()) return json.get<std::int64_t>();
    return std::nullopt;
}

}  // namespace

void Deleter::operator()(Json* json) const {
    delete json;
}

Tree NewTree() {
    return Tree(new Json);
}

Tree ParseTree(std::string_view text) {
    return Tree(new Json(ParseJson(text)));
}

bool IsNull(const Json& json) {
    return json.is_null();
}

const Json* FindMember(const Json& object, std::string_view key) {
    const Json* anyCase = nullptr;
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
        if (name == key) return &value;
        if (anyCase == nullptr && EqualsIgnoringCase(name, key)) anyCase = &value;
    }
    return anyCase;
}

std::size_t ArraySize(const Json& json) {
    if (!json.is_array()) Expected("an array", json);
    return json.size();
}

const Json& ArrayItem(const Json& array, std::size_t index) {
    return array[index];
}

std::size_t ObjectSize(const Json& json) {
    if (!json.is_object()) Expected("an object", json);
    return json.size();
}

std::pair<std::string_view, const Json*> ObjectItem(const Json& object, std::size_t index) {
    const auto& item = *(object.get_ref<const Json::object_t&>().begin() + static_cast<std::ptrdiff_t>(index));
    return {item.first, &item.second};
}

void MakeArray(Json& json) {
    json = Json::array();
}

void MakeObject(Json& json) {
    json = Json::object();
}

Json& AddItem(Json& array) {
    return array.emplace_back();
}

Json& AddMember(Json& object, std::string_view key) {
    return object[std::string(key)];
}

// A fraction is refused, never rounded: an error code of 0.4 is no success, and 2.5 levels are no level.
std::int64_t ReadInteger(const Json& json, std::int64_t low, std::int64_t high) {
    auto integer = ExactIntegerOf(json);
    if (!integer) {
        const double number = NumberOf(json);
        if (std::isfinite(number) && number != std::trunc(number)) throw JsonError("an integer has a fraction");
        if (std::abs(number) < 0x1p63) integer = static_cast<std::int64_t>(number);
    }
    if (!integer || *integer < low || *integer > high) throw JsonError("an integer is out of range");
    return *integer;
}

std::int64_t ReadNumberOnly(const Json& json, std::int64_t low, std::int64_t high) {
    if (!json.is_number()) Expected("a number", json);
    return ReadInteger(json, low, high);
}

void ReadFlagOnly(const Json& json, bool& value) {
    if (!json.is_boolean()) Expected("true or false", json);
    value = json.get<bool>();
}

std::int64_t ReadIntegerKey(std::string_view key) {
    if (const auto integer = ParseInteger(key)) return *integer;
    throw JsonError("expected an integer key");
}

void Read(const Json& json, bool& value) {
    if (json.is_boolean()) {
        value = json.get<bool>();
    } else if (json.is_string() && EqualsIgnoringCase(TextOf(json), "true")) {
        value = true;
    } else if (json.is_string() && EqualsIgnoringCase(TextOf(json), "false")) {
        value = false;
    } else {
        value = NumberOf(json) != 0;
    }
}

void Read(const Json& json, float& value) {
    const double number = NumberOf(json);
    if (std::abs(number) > std::numeric_limits<float>::max()) throw JsonError("a number is out of range");
    value = static_cast<float>(number);
}

void Read(const Json& json, double& value) {
    value = NumberOf(json);
}

void Read(const Json& json, std::string& value) {
    if (json.is_structured()) Expected("a text", json);
    value = json.is_string() ? TextOf(json) : DumpJson(json);
}

void Read(const Json& json, RawJson& value) {
    value.text = DumpJson(json);
}

void Read(const Json& json, Json& value) {
    value = json;
}

void WriteInteger(Json& json, std::int64_t value) {
    json = value;
}

void Write(Json& json, bool value) {
    json = value;
}

// Goes through the float's shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149.
void Write(Json& json, float value) {
    json = ParseNumber(fmt::to_string(value)).value_or(0);
}

void Write(Json& json, double value) {
    json = value;
}

void Write(Json& json, const std::string& value) {
    json = value;
}

void Write(Json& json, const RawJson& value) {
    json = value.text.empty() ? Json() : ParseJson(value.text);
}

void Write(Json& json, const Json& value) {
    json = value;
}

void RethrowUnder(std::string_view key, const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", key, error.what()));
}

}  // namespace tessaly::record_detail

namespace tessaly {
namespace {

thread_local TolerantReading* innermost = nullptr;

}  // namespace

TolerantReading::TolerantReading() : outer(std::exchange(innermost, this)) {}

TolerantReading::~TolerantReading() {
    innermost = outer;
}

bool TolerantReading::IsOpen() {
    return innermost != nullptr;
}

void TolerantReading::NoteRefusal(std::string_view why) {
    if (innermost) innermost->Note(why);
}

void TolerantReading::Note(std::string_view why) {
    std::string fault;
    for (const std::string_view key : keys) fault += fmt::format("{}: ", key);
    faults.push_back(fault.append(why));
}

TolerantReading::Member::Member(std::string key) {
    innermost->keys.push_back(std::move(key));
}

TolerantReading::Member::~Member() {
    innermost->keys.pop_back();
}

void TolerantReading::Member::NoteFault(std::string_view why) const {
    innermost->Note(why);
}

namespace record_detail {

Position::Position(std::string_view key) {
    if (innermost) member.emplace(std::string(key));
}

Position::Position(std::size_t index) {
    if (innermost) member.emplace(std::to_string(index));
}

}  // namespace record_detail

}  // namespace tessaly
