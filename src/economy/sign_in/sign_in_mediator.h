#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/singleton.h"
#include "game/net/net.h"
#include "protocol/cash_replies.h"
#include "protocol/money.h"

namespace tessaly {

struct CashLogVO;

// Keeps the server's page of the seven-day sign-in, and signs a day, which is paid to the player's Alipay account.
class SignInMediator : public Singleton<SignInMediator> {
public:
    static constexpr int kDayCount = 7;

    // Fetches the page, now and whenever it is not today's. To be called once, on entering the lobby.
    void Init();

    // The two lists below have been updated by the time `callback` runs.
    void RequestSignInHomeData(ReplyHandler<SignHomePageReceiveData> callback = {});
    // Binds the account first. `callBack` gets a failure without a reply when that fails. The day's record is pending
    // on the disk before the request leaves, and the reply settles it; when the disk refuses the record, the player is
    // told, nothing is asked, and `unsaved` runs in the place of `callBack`.
    void Sign(ResultHandler<SignDrawByDayReceiveData> callBack, std::function<void()> unsaved = {});

    // Whether the sign-in is open to this player and a day is due.
    [[nodiscard]] bool IsDayDue() const;
    // The same, as long as the window has not been shown today: the gate for pushing it at the player.
    [[nodiscard]] bool CheckCanSign() const;
    // Also true when there is no sign-in.
    [[nodiscard]] bool CheckIsSignAll() const;

    // These queue the window, and tell whether they did: after the day's fifth and tenth video, and after a cash-out.
    bool CheckPushSignByVideo();
    bool CheckPushSignByDrawCash();

    // Each day's amount in hundredths of a yuan; empty until the server has sent them.
    std::vector<Money> ShowList;
    // Each day's state: below 0 still to come, 0 due, above 0 signed.
    std::vector<int> DrawHistroy = std::vector<int>(kDayCount, -1);

private:
    void OnPreSignHomePageReceiveData(const SignHomePageReceiveData& data);
    // Settles by the page the sign-ins of this device that no answer settled.
    void SettleUnconfirmedDays() const;
    [[nodiscard]] bool IsToday(const CashLogVO& record) const;
    void RenewStalePage();

    std::int64_t pageTime = 0;
};

}  // namespace tessaly
