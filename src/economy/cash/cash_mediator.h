#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "economy/cash/cash_record.h"
#include "framework/core/singleton.h"
#include "framework/events/event.h"
#include "framework/net/net_result.h"
#include "protocol/cash_replies.h"
#include "protocol/money.h"

namespace tessaly {

struct MainCashInfoReceiveData;
struct MainCashOutReceiveData;

// Runs cash-outs, one at a time, and keeps their records. It also keeps the balances in step with the server's cash
// page and binds the accounts that a cash-out goes to. Any callback may be left empty.
class CashMediator : public Singleton<CashMediator> {
public:
    using Action = std::function<void()>;
    using Answer = std::function<void(bool)>;

    // A scale of six steps, which no screen shows at present.
    static constexpr std::array LevelConfig = {1, 12, 45, 75, 91, 100};
    static constexpr std::array DayConfig = {0, 1, 3, 5, 7, 10};
    static constexpr std::array CashRatioConfig = {1.0F, 1.2F, 2.0F, 5.0F, 10.0F, 100.0F};

    // Takes the balances from the server. `callback` runs after the reply, whatever its outcome.
    void RequestMainCashInfo(Action callback = {});

    // Cashes out to Alipay; the server decides the amount. The player is told the outcome, so `callback` need not do
    // that. It gets false for a cash-out that failed, paid no amount or is unpaid, and nothing when the click is
    // refused or the player closes the binding prompt.
    void DrawHandle(Answer callback = {});
    // The same through either channel, and without the test for the least balance.
    void RequestCashOut(Answer callback, DrawCashType type);

    // Writes a record of `money`, saved at once, and with `isShowWin` opens the result window. `isFalse` marks both as
    // unpaid. With the id of a pending record, that record is the one settled.
    void ShowCashOutSuccess(Money money, CashRecordType cashType, bool isAlipay, bool isFalse, int titleType,
                            bool isShowWin, std::string_view requestId = {});
    void setRecord(Money money, CashRecordType cashType, bool isAlipay, bool isFalse, int titleType,
                   std::string_view requestId = {});
    // Before a payout is asked for: writes its record as pending, awaited until StopAwaiting, and answers the id that
    // its request must carry. None, after "记录保存失败" is told, when the disk refuses the record; the cash-out must
    // then not be asked for.
    [[nodiscard]] std::optional<std::string> RecordPendingCashOut(CashRecordType cashType, bool isAlipay, int titleType,
                                                                  int signInDay = -1);
    // How the answer to a payout's request settled its pending record.
    enum class PayoutOutcome { Paid, Refused, Unconfirmed, NotSent };
    // Settles the pending Alipay payout of `requestId` with what its request got: paid with `money` when the server
    // granted a positive amount, removed when it refused or named none or the request never left, and left
    // unconfirmed without an answer.
    template <class Reply>
    PayoutOutcome SettlePendingPayout(CashRecordType cashType, int titleType, std::string_view requestId,
                                      const NetResult<Reply>& result) {
        if (result.NeverSent()) return SettleUnsentPayout(cashType, requestId);
        return SettlePendingPayout(cashType, titleType, requestId, result.Answered(), result.Success(),
                                   result.Data ? result.Data->money : Money());
    }
    PayoutOutcome SettlePendingPayout(CashRecordType cashType, int titleType, std::string_view requestId, bool answered,
                                      bool granted, Money money);
    // The payout's request never left: its record goes, since the server cannot have paid it.
    PayoutOutcome SettleUnsentPayout(CashRecordType cashType, std::string_view requestId);
    // What the server's own state says of one payout that it makes once, such as the campaign's or one day's sign-in.
    enum class PayoutState { Taken, NotTaken, Unknown };
    // Settles by that state the records of the payout, those for which `isOfPayout` holds, that no answer has settled,
    // and moves no money. Taken: the oldest becomes paid with `money` when the server named a positive one, or else
    // taken with no amount, and the others go, since the server made the payout once; when one of the payout's records
    // is settled already, they all go. Not taken: they go, the player may ask again, but not one whose request was sent
    // in this run, on which the server may still act. While one of the payout's requests is awaited, nothing changes.
    void SettleByServerState(CashRecordType cashType, const std::function<bool(const CashLogVO&)>& isOfPayout,
                             PayoutState state, Money money = Money());
    // The server has refused the pending cash-out: its record goes.
    void DropPendingCashOut(CashRecordType cashType, std::string_view requestId);
    // The answer to a pending record's request has come, or none will in this run.
    void StopAwaiting(std::string_view requestId);
    // Whether the pending record's request is still awaited ("待确认"), or was left without an answer ("未确认").
    [[nodiscard]] bool IsAwaited(const CashLogVO& record) const;
    // The server has now paid `drawmoney`. The oldest unpaid record of that amount becomes paid, is saved and is
    // announced; failing one, the oldest record that was left without an answer.
    void FakeDrawCacheSuccess(Money drawmoney);

    // Runs `callBack` once a WeChat account is bound. After a failure it offers another try.
    void DrawCashFilterBindWX(Action callBack);
    // Runs `callBack` after the attempt to bind the Alipay account, whether or not that worked.
    void DrawCashFilterBindAlipay(const Action& callBack);
    // These succeed at once for a bound account. Neither callback runs when the player closes the prompt.
    void LoginByBindWX(Action successCallBack, Action failCallBack);
    void LoginByBindQuanYiAlipay(Action successCallback, Action failCallback);

    // What the early red packet pays with a video and without one, in hundredths; null on a failure.
    void RequestGetVideoValue(std::function<void(const MainCashGetVideoValueReceiveData*)> callback);
    // The player's step on the scale above.
    [[nodiscard]] int GetCurConfigIndex() const;

    bool HasDrawed = false;  // Whether the last cash page counted a cash-out.

private:
    void OnInit() override;
    void MainCashInfoPreProcess(const MainCashInfoReceiveData& data);

    // True, with a toast, when the click is refused.
    [[nodiscard]] bool CheckCashCondition(bool isResetTime);
    [[nodiscard]] bool IsCashCD() const;
    [[nodiscard]] bool IsCD() const;
    [[nodiscard]] bool RefuseWhileWaiting() const;
    void MainCashOut(Answer callback, DrawCashType type);
    void OnMainCashCallback(const NetResult<MainCashOutReceiveData>& result, const Answer& callback, DrawCashType type,
                            const std::string& requestId);

    std::int64_t preCashOutTime = 0;
    bool awaitingReply = false;
    std::set<std::string, std::less<>> awaitedRequests;
    std::set<std::string, std::less<>> sentThisRun;
};

namespace EventDefine {

// The server has refused a cash-out. Nothing listens.
inline constexpr BusEvent<> CashOutFailed{4};

}  // namespace EventDefine

}  // namespace tessaly
