/*
 * Creates the implementations behind the game's ports and fills in the SDK's settings. The plugs
 * are in place before the settings are written, and the development server starts only when no
 * server address was given. On Android the host is switched over at the end.
 */
#include "app/wiring.h"

#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "app/options.h"
#include "devserver/server.h"
#include "economy/cash/cash_port.h"
#include "economy/fly/win_fly_reward.h"
#include "economy/level_menu_port.h"
#include "economy/member/member_port.h"
#include "economy/red_packet/red_packet_port.h"
#include "game/ads/ad_revenue_reporter.h"
#include "game/net/net_listener.h"
#include "game/notice/host_pay_sheet.h"
#include "game/notice/host_toasts.h"
#include "game/notice/net_reactions.h"
#include "game/ports/board_debug_port.h"
#include "game/ports/economy_ports.h"
#include "game/ports/guide_port.h"
#include "game/ports/level_economy_ports.h"
#include "game/ports/level_table_port.h"
#include "gameplay/gameplay_ports.h"
#include "platform/base/file.h"
#include "platform/base/port.h"
#include "platform/engine/clock.h"
#include "platform/java/connection.h"
#include "sdk/bridge/android/android_host.h"
#include "sdk/bridge/payment_sheet_port.h"
#include "sdk/bridge/toast_port.h"
#include "sdk/rule/ad_revenue_port.h"
#include "sdk/sdk_settings.h"
#include "sdk/tavo.h"

namespace tessaly {
namespace {

std::unique_ptr<devserver::Server> StartDevelopmentServer() {
    return std::make_unique<devserver::Server>(devserver::Options{
        .database = engine::Engine::Current().PersistentDataPath() + "/server.db",
        .now = [&clock = engine::Time()] { return clock.UnixTimeMs(); },
    });
}

// An implementation, and the plugs through which it serves each of its ports.
template <class Implementation, class... Interfaces>
struct Plugged {
    // Declared before the plugs because they are bound to it: members are built in this order and
    // destroyed in reverse, so no plug outlives its implementation.
    Implementation implementation;
    std::tuple<typename Port<Interfaces>::Plug...> plugs{static_cast<Interfaces&>(implementation)...};
};

}  // namespace

struct Wiring::Plugs {
    Plugged<AdRevenueReporter, IAdRevenueReporter> adRevenue;
    Plugged<HostToasts, IToastPort> hostToasts;
    Plugged<HostPaySheets, IPaymentSheetPort> hostPaySheets;
    Plugged<NetReactions, INetListener> netReactions;
    // One object serves these three ports, so they share its state.
    Plugged<GameplayPorts, IBoardDebugPort, IGuidePort, ILevelTablePort> gameplay;
    Plugged<CashPort, ICashPort> cash;
    Plugged<MemberPort, IMemberRightsPort, IMemberOfferPort> member;
    Plugged<RewardFlyPort, IRewardFlyPort> rewardFly;
    Plugged<RedPacketPort, IRedPacketPort> redPackets;
    Plugged<LevelMenuPort, ILevelMenuPort> levelMenu;
};

Wiring::Wiring(const AppOptions& options) : plugs(std::make_unique<Plugs>()) {
    // An absent option stays nullopt, which keeps "no file given" apart from a file that is empty.
    auto remoteConfig = options.configFile.empty() ? std::nullopt : std::optional(ReadFile(options.configFile));
    if (options.serverUrl.empty()) server = StartDevelopmentServer();

    SdkSettings& settings = Tavo::Settings();
    settings.remoteConfig = std::move(remoteConfig);
    // The server's own address is known only once it has been started, so this has to follow the
    // start.
    settings.serverUrl = server ? server->Url() : options.serverUrl;
    // Gives the base one form: an address ending in "/api" becomes "/api/", and one that already
    // ends in a slash stays as it is.
    if (!settings.serverUrl.ends_with('/')) settings.serverUrl += '/';
    if (java::Connection::Exists()) UseAndroidHost();
}

// Defined here because the unique pointers need the complete types of Plugs and the server to
// delete them.
Wiring::~Wiring() = default;

}  // namespace tessaly
