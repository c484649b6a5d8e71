/*
 * Turns a JSON body into the query text of a request, and a message into text for the log.
 * BuildQuery adds the common keys first, then writes the body pair by pair or encodes it whole;
 * both ways end in FormPairs.
 */
#include "game/net/request_query.h"

#include <fmt/core.h>

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "game/net/http_net_setting.h"
#include "platform/base/json.h"
#include "platform/base/text.h"
#include "platform/crypto/crypto.h"
#include "sdk/tavo.h"

namespace tessaly {
namespace {

std::string FormValue(const Json& value) {
    if (value.is_null()) return "";
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return value.is_string() ? value.get<std::string>() : DumpJson(value);
}

std::string FormPairs(const Json& body) {
    std::string query;
    for (const auto& [name, value] : body.items()) {
        // After the first pair the text holds at least its "=", so it is empty only before that
        // pair: {"a":true,"b":null} gives a=True&b=.
        query += fmt::format("{}{}={}", query.empty() ? "" : "&", name, UrlEncode(FormValue(value)));
    }
    return query;
}

// Walks nested arrays and objects in place. Member names stay, and an empty text stays empty, so
// the log still shows that a value was missing.
void BlankTexts(Json& value) {
    if (value.is_structured()) {
        for (Json& item : value) BlankTexts(item);
    } else if (value.is_string() && !value.get_ref<const std::string&>().empty()) {
        value = "***";
    }
}

}  // namespace

std::string BuildQuery(Json body, const HttpNetSetting& setting, std::int64_t nowTime, bool scrambled) {
    body["openId"] = setting.OpenID;
    body["gameId"] = setting.GameID;
    body["marketingPlatform"] = setting.MarketingPlatform;
    body["timeStramp"] = nowTime;
    if (!scrambled) return FormPairs(body);
    // openId and gameId travel twice: inside the scrambled text and readable beside it.
    return FormPairs({{"parm", Tavo::Crypto().EncodeString(DumpJson(body), setting.SecretKey())},
                      {"openId", setting.OpenID},
                      {"gameId", setting.GameID}});
}

std::string NewRequestId() {
    constexpr std::size_t kBytes = 16;
    return crypto::Hex(crypto::RandomBytes(kBytes));
}

std::string ForLog(Json message) {
    BlankTexts(message);
    return DumpJson(message);
}

}  // namespace tessaly
