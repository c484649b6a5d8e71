#pragma once

#include <functional>
#include <optional>

#include "economy/member/level_early_config.h"
#include "economy/member/member_terms.h"
#include "framework/core/singleton.h"
#include "framework/data/data_key.h"
#include "game/net/net.h"
#include "platform/base/record.h"
#include "protocol/cash_replies.h"
#include "protocol/reward_replies.h"

namespace tessaly {

enum class OrderOutcome {
    Confirmed,
    Failed,
    Declined,     // The host did not take it: the player cancelled, or the host could not charge. Nothing is charged.
    Unconfirmed,  // The host took the order, but the server could not be asked about it.
};

// The service behind member rights: it authorises, pays and signs through the host, claims the members' rewards, and
// picks the clears of the first levels at which an offer comes up. Only the server's word makes the player a member.
// It tells the player nothing; that is for its callers. Any callback may be left empty.
class QuanYiMediator : public Singleton<QuanYiMediator> {
public:
    using Answer = std::function<void(bool)>;

    // How often each early offer has come up. It is saved at every pause. A saved count outside [0, kMostTimes] is
    // refused, and the file kept aside.
    struct QuanYiData {
        static constexpr int kMostTimes = 1'000'000;

        int AccumulationClearCount = 0;  // In the present play of the level.
        int Level1RedCount = 0;
        int Level2RedCount = 0;
        int Level3RedCount = 0;
        int InflateRedShowCount = 0;

        void Fields(RecordIo& io);
    };
    static constexpr DataKey<QuanYiData> kQuanYiData{"QuanYiData"};

    // By which route this device made the player a member, for the server does not say. The route of an order is on
    // the disk before the order is asked for, and stays asked until the server's word settles it.
    struct MemberOrderData {
        static constexpr int kNoRoute = -1;

        int asked = kNoRoute;   // A MemberRoute.
        int bought = kNoRoute;  // That of the last order that the server confirmed.

        void Fields(RecordIo& io);
    };
    static constexpr DataKey<MemberOrderData> kMemberOrderData{"MemberOrder"};

    // The route by which the player became a member, where this device knows it for sure: none when no order from
    // here was confirmed, or while one is unsettled, whose outcome may have made the membership.
    [[nodiscard]] std::optional<MemberRoute> BoughtRoute() const;
    // Whether an order has been asked for that the server's word has not settled.
    [[nodiscard]] bool OrderUnsettled() const { return memberOrder->asked != MemberOrderData::kNoRoute; }

    // Has the host authorise the player's Alipay account, and the server bind it. The caller notes the binding.
    void Auth(Answer callback = {});

    // These three charge the player, so a window reaches them only through a MemberConsent. They fail at once for a
    // route without terms, and when the route cannot be put on the disk, and give no answer when the player closes
    // the binding prompt.
    void Order(MemberRoute route, std::function<void(OrderOutcome)> callback);
    void Pay(Answer callback = {});
    void Sign(Answer callback = {});

    void GetRed(ResultHandler<GetPayRedReceiveData> callback, int redType);
    void HadSign(ResultHandler<HadSignReceiveData> callback);
    void RequestGetInflateRed(ResultHandler<GetInflateRedRewardReceiveData> callback);
    void RequestNormalGet(ResultHandler<QuanYiNormalGetReceiveData> callback);
    // Plays a video first, and claims once it has been watched, if `stillWanted` (when given) then says yes. Nothing
    // is claimed or called back when the video fails or is skipped, or when the reward is no longer wanted.
    void RequestVideoGet(ResultHandler<QuanYiVideoGetReceiveData> callback, std::function<bool()> stillWanted = {});

    void ShowVipProtocol();
    void ShowRenewalProtocol();

    // Counts a clear, and opens the offer that is due at it, if any.
    void OnClear();
    void OnRestartOrStart();

    // Whether that offer is due. A yes counts as a showing.
    [[nodiscard]] bool InflatedRedCheck(const LevelEarlyConfig* config);
    [[nodiscard]] bool QuanYiVideoCheck(const LevelEarlyConfig* config);
    void ShowInflatedRed();
    void ShowQuanYiVideoRed();

private:
    void OnInit() override;

    // Puts the route of an order about to be placed on the disk. False, after telling the player, if it cannot be.
    [[nodiscard]] bool NoteOrder(MemberRoute route);
    void SettleOrder(MemberRoute route, OrderOutcome outcome);

    QuanYiData* quanYiData = nullptr;
    MemberOrderData* memberOrder = nullptr;
};

}  // namespace tessaly
