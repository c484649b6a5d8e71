#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace tessaly {

// Only declared here. A source file that works on the tree itself includes <nlohmann/json.hpp>, which is slow to
// compile; one that only reads and writes records needs no more than record.h.
using Json = nlohmann::ordered_json;

// A text that is no JSON, or a value of the wrong kind. The message never quotes the text, which may hold a secret.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws JsonError, also for a nesting deep enough to exhaust the stack. Comments are allowed.
[[nodiscard]] Json ParseJson(std::string_view text);

// Without indentation. Bytes that are no UTF-8 are replaced.
[[nodiscard]] std::string DumpJson(const Json& json);

}  // namespace tessaly
