#include "app/wiring.h"

#include <optional>

#include "devserver/server.h"
#include "economy/cash/cash_port.h"
#include "economy/fly/win_fly_reward.h"
#include "economy/level_menu_port.h"
#include "economy/member/member_port.h"
#include "economy/red_packet/red_packet_port.h"
#include "game/ads/ad_revenue_reporter.h"
#include "game/notice/host_toasts.h"
#include "gameplay/gameplay_ports.h"
#include "platform/base/file.h"
#include "platform/base/port.h"
#include "platform/java/connection.h"
#include "sdk/bridge/android/android_host.h"
#include "sdk/tavo.h"

namespace tessaly {
namespace {

std::unique_ptr<devserver::Server> StartDevelopmentServer() {
    return std::make_unique<devserver::Server>(devserver::Options{
        .database = engine::Engine::Current().PersistentDataPath() + "/server.db",
        .now = [&clock = engine::Time()] { return clock.UnixTimeMs(); },
    });
}

// An implementation together with the plug that makes it serve its port.
template <class Interface, class Implementation>
struct Plugged {
    Implementation implementation;
    typename Port<Interface>::Plug plug{implementation};
};

}  // namespace

struct Wiring::Plugs {
    Plugged<IAdRevenueReporter, AdRevenueReporter> adRevenue;
    Plugged<IToastPort, HostToasts> hostToasts;
    Plugged<ICashPort, CashPort> cash;
    Plugged<IMemberRightsPort, MemberPort> memberRights;
    Plugged<IMemberOfferPort, MemberPort> memberOffer;
    Plugged<IBoardDebugPort, GameplayPorts> boardDebug;
    Plugged<IGuidePort, GameplayPorts> guide;
    Plugged<ILevelTablePort, GameplayPorts> levelTable;
    Plugged<IRewardFlyPort, RewardFlyPort> rewardFly;
    Plugged<IRedPacketPort, RedPacketPort> redPackets;
    Plugged<ILevelMenuPort, LevelMenuPort> levelMenu;
};

Wiring::Wiring(const AppOptions& options) : plugs(std::make_unique<Plugs>()) {
    auto remoteConfig = options.configFile.empty() ? std::nullopt : std::optional(ReadFile(options.configFile));
    if (options.serverUrl.empty()) server = StartDevelopmentServer();

    SdkSettings& settings = Tavo::Settings();
    settings.remoteConfig = std::move(remoteConfig);
    settings.serverUrl = server ? server->Url() : options.serverUrl;
    if (!settings.serverUrl.ends_with('/')) settings.serverUrl += '/';
    if (java::Connection::Exists()) UseAndroidHost();
}

Wiring::~Wiring() = default;

}  // namespace tessaly
