#pragma once

#include <cstdint>
#include <string>

#include "platform/base/json.h"

// How a request's body becomes the query of its URL, and what the log may see of a message.
namespace tessaly {

class HttpNetSetting;

// Appends the four keys that every request carries, and gives the body as form pairs, or scrambled as one pair.
// `body` must be an object.
[[nodiscard]] std::string BuildQuery(Json body, const HttpNetSetting& setting, std::int64_t nowTime, bool scrambled);

// The key under which a request carries its id. The server applies one id once, so a request that is sent again on
// purpose carries the id of the first; any other gets a new one (see docs/money.md).
inline constexpr const char* kRequestIdKey = "requestId";

// 128 random bits in hexadecimal.
[[nodiscard]] std::string NewRequestId();

// The message with every text blanked out. Keys, tokens, payment orders and device identifiers are all texts, and a
// list of their names would miss the next one; the numbers and flags are what a reader of the log wants.
[[nodiscard]] std::string ForLog(Json message);

}  // namespace tessaly
