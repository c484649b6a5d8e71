/*
 * Looks up an A/B switch in the remote configuration for the player's group. A switch that is not
 * configured answers null quietly, while one with neither the group's value nor a default is
 * logged as well.
 */
#include "game/ads/ab_group_mgr.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "framework/core/log_util.h"
#include "platform/base/json.h"
#include "sdk/tavo.h"

namespace tessaly {

int ABGroupMgr::getGroup() const {
    // Without global data the group is 0, so Find tries "0" first.
    return Tavo::GlobalData() ? Tavo::GlobalData()->umsGroup : 0;
}

const Json* ABGroupMgr::Find(std::string_view key) const {
    const Json* switches = Tavo::TavoConfig().Find("abtest");
    if (switches == nullptr) return nullptr;
    const auto values = switches->find(std::string(key));
    if (values == switches->end()) return nullptr;
    // Group 3 tries "3" and then "default".
    for (const std::string& name : {std::to_string(getGroup()), std::string("default")}) {
        if (const auto value = values->find(name); value != values->end()) return &*value;
    }
    LogProblem("没有对应配置");
    return nullptr;
}

void ABGroupMgr::LogProblem(std::string_view problem) {
    LogUtil::LogError(fmt::format("{}::getConfigByKey->{}", TAG, problem));
}

}  // namespace tessaly
