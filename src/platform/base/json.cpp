#include "platform/base/json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace tessaly {
namespace {

constexpr int kMaxDepth = 64;

}  // namespace

Json ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw JsonError("the JSON is nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& error) {
        throw JsonError(fmt::format("invalid JSON at byte {}", error.byte));
    } catch (const Json::exception&) {
        throw JsonError("a JSON number is out of range");
    }
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tessaly
