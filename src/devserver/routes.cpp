/*
 * Finds the rule for a path and runs it over a player, turning a body that cannot be read into a
 * refusal.
 */
#include "devserver/routes.h"

#include <ctime>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/base/record.h"

namespace tessaly::devserver {

using Members = std::map<std::string, RawJson>;

void Require(bool condition, Refusal refusal) {
    if (!condition) throw refusal;
}

int Visit::Today() const {
    const std::time_t seconds = now / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // A year has at most 366 days, so years never overlap: tm_year 125 and tm_yday 31 give 125031.
    return local.tm_year * 1000 + local.tm_yday;
}

Routes::Routes() {
    AddPlayerRules(*this);
    AddLevelRules(*this);
    AddRewardRules(*this);
    AddCashRules(*this);
}

std::string Routes::Serve(std::string_view path, Visit visit, std::string_view body) const {
    const auto rule = rules.find(path);
    Require(rule != rules.end(), Refusal::UnknownPath);
    try {
        // Each request must name its player, even one whose rule takes no record.
        Require(FromJsonText<Members>(body).contains("openId"), Refusal::Malformed);
        return rule->second(visit, body);
    } catch (const JsonError&) {
        throw Refusal::Malformed;
    }
}

void Routes::RequireKeysOf(std::string_view model, std::string_view body) {
    const auto sent = FromJsonText<Members>(body);
    // Only missing keys are refused; extra ones pass.
    for (const auto& [key, value] : FromJsonText<Members>(model)) Require(sent.contains(key), Refusal::Malformed);
}

}  // namespace tessaly::devserver
