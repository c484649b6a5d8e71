#pragma once

#include <functional>

#include "framework/core/singleton.h"
#include "framework/events/event.h"
#include "game/net/net.h"
#include "protocol/cash_replies.h"

namespace tessaly {

// The campaign's state for one player, as the server numbers it. Any other number means that it is closed.
enum class CampaignState { Offered = 0, Claimed = 1, Undecided = 3 };

// Runs the campaign for new players: it asks the server every half minute until that has decided, and opens the offer
// at most once in a run. It also binds the plain Alipay account, which the campaign and the sign-in pay to.
class AlipayMgr : public Singleton<AlipayMgr> {
public:
    using Answer = std::function<void(bool)>;

    // Starts the poll. To be called once, on entering the lobby.
    void Init();

    // The remote switch of the campaign and of the sign-in.
    [[nodiscard]] bool CheckAlipayUMSOpen() const;
    [[nodiscard]] bool CheckAlipayRedBagOpen() const { return CheckAlipayUMSOpen(); }

    void RequestAlipayRTAState(ReplyHandler<AlipayRTAStateNetReceiveData> callBack);
    // Binds the account and claims the offer, its record pending on the disk before the claim leaves and settled by the
    // reply. After a failed binding the result is a failure without a reply. `callBack` does not run when the record
    // cannot be saved: the player has been told, and nothing is asked.
    void AlipayDrawRTA(ResultHandler<DrawAlipayRTANetReceiveData> callBack);

    // Logs in through the host, unless that has been done in this run.
    void DrawCashFilterBindAlipay(const Answer& callBack);

private:
    void StartRTACheck();
    void checkRTA();
    void AlipayRTAStateCallBack(const AlipayRTAStateNetReceiveData& data);
    // Settles by the server's state a claim of this device that no answer settled.
    static void SettleUnconfirmedClaim(CampaignState state);
    void ShowOffer();
    void LoginByBindAlipay(const Answer& callBack);
    void OnBindAlipay();

    int checkTimerId = 0;
};

namespace EventDefine {

// The player has bound an Alipay account. Nothing listens.
inline constexpr BusEvent<> BindAlipaySuccess{6};

}  // namespace EventDefine

}  // namespace tessaly
