#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/http_net_manager.h"
#include "game/net/net_listener.h"
#include "game/notice/net_reactions.h"
#include "game/ports/economy_ports.h"
#include "game/ports/guide_port.h"
#include "game/state/game_data.h"
#include "game/state/game_mgr.h"
#include "platform/base/port.h"
#include "platform/toolkit/element.h"
#include "protocol/money.h"
#include "sdk/bridge/ad_records.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/scripted_host.h"
#include "support/framework_fixture.h"
#include "support/loopback_server.h"

namespace tessaly {

// A host that shows no ad and keeps the requests, so that a test can answer them.
class AdHost final : public ScriptedHost {
public:
    std::vector<RewardAdInfo> videos;
    std::vector<std::string> interstitials;
    std::vector<int> expressTops;
    LoadedAds loadedVideos;

    void ShowRewardedVideoAd(const RewardAdInfo& info) override { videos.push_back(info); }
    void ShowInterstitialAd(const InterstitialAdInfo& info) override { interstitials.push_back(info.Code); }
    void ShowExpressAd(const ExpressAdInfo& info) override { expressTops.push_back(info.Top); }
    LoadedAds GetRewardLoadedInfo() override { return loadedVideos; }
};

// The floors above the services, which do nothing. A test that watches a port plugs in its own.
class IdleUpperFloors final : ICashPort, IMemberOfferPort, IGuidePort {
    void RefreshCashPage() override {}
    void OnCashOutPaid(Money /*amount*/) override {}
    [[nodiscard]] bool IsOfferOpen() const override { return false; }
    [[nodiscard]] bool IsGuiding() const override { return false; }

    Port<ICashPort>::Plug cash{*this};
    Port<IMemberOfferPort>::Plug offer{*this};
    Port<IGuidePort>::Plug guide{*this};
};

// The game's services with no level and no economy, logged in to a loopback server that says what the test tells it to.
class ServicesFixture : public FrameworkFixture {
protected:
    static constexpr char kLoginKey[] = "QWERTYUIOPASDFGHJKLZXCVBNM0123456789";
    using Texts = std::vector<std::string>;

    void SetUp() override;
    void RegisterSystems() override;
    // Puts a new client in the place of the present one.
    void UseClient(std::unique_ptr<HttpNetManager> client);

    // What the path answers from now on: JSON, which is scrambled, or a reply as it is. At first it is {"error":0}.
    void Answer(const std::string& path, std::string_view json);
    void AnswerRaw(const std::string& path, LoopbackServer::Reply reply);
    // Takes the player's state from a login reply with these further members.
    void LogIn(std::string_view members);
    // The unscrambled bodies sent to the path, less the four keys that the client adds.
    [[nodiscard]] Texts Sent(const std::string& path);

    static void Configure(const std::string& json);
    // Runs frames, letting every request finish before each.
    void Wait(double seconds);
    // Long enough for a request, its reply and a window that the reply opens.
    void Settle() { Wait(0.1); }

    static void Tap(const toolkit::Element& element);
    // The text on the tip dialog; empty while it is closed.
    [[nodiscard]] static std::string TipText();
    [[nodiscard]] static Texts Toasts();
    [[nodiscard]] static GameRemoteData& Player() { return GameMgr::Instance().RemoteData(); }

    AdHost* host = nullptr;

private:
    IdleUpperFloors upperFloors;
    NetReactions netReactions;
    Port<INetListener>::Plug netListener{netReactions};
    std::mutex mutex;
    std::map<std::string, LoopbackServer::Reply> replies;
    LoopbackServer::Reply Serve(const LoopbackServer::Request& request);

protected:
    LoopbackServer server{[this](const auto& request) { return Serve(request); }};
};

}  // namespace tessaly
