#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzzer.h"
#include "platform/base/json.h"
#include "platform/base/record.h"

namespace tessaly::fuzz {

// None when the text is refused. What is accepted must survive being written and read again.
template <class T>
std::optional<T> TryReading(std::string_view text) {
    std::optional<T> record;
    try {
        record = FromJsonText<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
    const std::string written = ToJsonText(*record);
    Expect(ToJsonText(FromJsonText<T>(written)) == written, "a record is read as it was written");
    return record;
}

}  // namespace tessaly::fuzz
