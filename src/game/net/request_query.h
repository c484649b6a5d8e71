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

// The message with every text blanked out. Keys, tokens, payment orders and device identifiers are all texts, and a
// list of their names would miss the next one; the numbers and flags are what a reader of the log wants.
[[nodiscard]] std::string ForLog(Json message);

}  // namespace tessaly
