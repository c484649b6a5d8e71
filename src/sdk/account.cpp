/*
 * Keeps the bound accounts and the ad figures in memory. LoginPlatform only passes the request to
 * the host's bridge; GetPlatformData finds an account once BindPlatformData has stored it.
 */
#include "sdk/account.h"

#include <string>
#include <utility>

#include "framework/core/app.h"
#include "framework/core/log_util.h"
#include "framework/events/event_manager.h"
#include "sdk/bridge/host_records.h"
#include "sdk/host_data.h"
#include "sdk/tavo.h"

namespace tessaly {

void UserAccount::init() {
    ecpmAve = kInitialEcpm;
    platformDatas.clear();
}

void UserAccount::BindPlatformData(const std::string& type, PlatformData platformData) {
    // Stored before the event goes out, so that a listener can already read the new account.
    platformDatas.insert_or_assign(type, std::move(platformData));
    App::GetSystem<IEventManager>()->Dispatch(EventDefine::TAVO_LOGINPLATFORM_SUCCESS);
}

void UserAccount::LoginPlatform(const LoginPlatformInfo& info) {
    Tavo::PlatformBridge().LoginPlatform(info);
}

// The pointer leads into the map: binding another type leaves it valid, while init() ends it.
const PlatformData* UserAccount::GetPlatformData(const std::string& type) const {
    const auto found = platformDatas.find(type);
    return found == platformDatas.end() ? nullptr : &found->second;
}

void UserAccount::GetBigData(const BigDataInfo&) {
    if (Tavo::GlobalData() == nullptr) LogUtil::LogWaring("UserAccount::GetBigData->没有账号数据,不可使用");
}

}  // namespace tessaly
