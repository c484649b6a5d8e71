/*
 * Carries a cash-out from the click to its record on the disk. DrawHandle checks the balance,
 * RequestCashOut the click interval and the binding, and MainCashOut saves a pending record before
 * it sends the request. An answer settles that record or drops it; a lost answer leaves it pending
 * until SettleByServerState or FakeDrawCacheSuccess learns more. The request id ties the steps
 * together, as it stands in the record, in the request and in awaitedRequests. Both of those later
 * lookups leave a record alone while its id is awaited.
 */
#include "economy/cash/cash_mediator.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/cash/cash_record.h"
#include "economy/cash/result_windows.h"
#include "economy/member/win_quan_yi.h"
#include "framework/core/log_util.h"
#include "framework/net/net_result.h"
#include "game/net/net.h"
#include "game/net/reply_keys.h"
#include "game/net/request_query.h"
#include "game/notice/notice_mgr.h"
#include "game/notice/win_tip.h"
#include "game/state/game_def.h"
#include "game/state/game_mgr.h"
#include "game/util/services.h"
#include "protocol/ad_play_info.h"
#include "protocol/cash_replies.h"
#include "protocol/message_type.h"
#include "protocol/requests.h"
#include "sdk/analytics/report_define.h"
#include "sdk/analytics/report_util.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/tavo.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

using CoreEvents = ReportDefine2::CORE_EVENTS_QUARN;

// The callback may be left empty; calling an empty std::function would throw.
void Tell(const CashMediator::Answer& callback, bool answer) {
    if (callback) callback(answer);
}

void ReportCashSuccess(const MainCashOutReceiveData& data) {
    ReportUtil2::Report(CoreEvents::EventName, CoreEvents::current_limit_quarn, data.money.ShortText());
    ReportUtil2::Report(CoreEvents::EventName, CoreEvents::current_limit_quarn_all, data.drawSum.ShortText());
    ReportUtil2::Report(CoreEvents::EventName, CoreEvents::current_limit_quarn_all_today,
                        data.dailyDrawSum.ShortText());
}

// True, with a tip, when the server has refused the cash-out, or has named nothing that it paid.
bool OnMainCashError(const MainCashOutReceiveData& data) {
    if (data.Success() && data.money > Money()) return false;
    WinTip::Tell({.tips = data.Success() ? "提现失败\n未收到提现金额" : "提现失败\n出现数据错误"});
    Events().Dispatch(EventDefine::CashOutFailed);
    return true;
}

}  // namespace

void CashMediator::OnInit() {
    // The balance is taken over in this hook, not in the handler of RequestMainCashInfo, which
    // ignores the reply that it gets.
    DataStore().SetPreProcessing(ReplyKey::MainCashInfo,
                                 [this](const MainCashInfoReceiveData& data) { MainCashInfoPreProcess(data); });
}

// The callback says only that the request is over, not that it succeeded.
void CashMediator::RequestMainCashInfo(Action callback) {
    Net::Request<MainCashInfoReceiveData>(MessageType::MainCashInfo, [callback = std::move(callback)](const auto*) {
        if (callback) callback();
    });
}

void CashMediator::MainCashInfoPreProcess(const MainCashInfoReceiveData& data) {
    // A refused reply leaves the balance and HasDrawed as they were.
    if (!data.Success()) return;
    Player().SetMoney(data.uMoney);
    Player().SetWxCoin(data.wxCoin);
    HasDrawed = data.mCount > 0;
}

// The minimum is checked before anything else, so a click with too little money does not start the
// click interval or a binding. A balance of exactly the minimum goes through. Below it, the
// callback gets its false from the tip, not from here.
void CashMediator::DrawHandle(Answer callback) {
    if (Player().Money() >= GameDef::MinDrawMoneyNum) return RequestCashOut(std::move(callback), DrawCashType::Alipay);
    WinTip::Tell({fmt::format("满[color=#FF4800]{}[/color]可提现到支付宝", GameDef::MinDrawMoneyNum.YuanText()),
                  [callback = std::move(callback)] { Tell(callback, false); }});
}

// When CheckCashCondition refuses the click, the callback does not run; the player has seen a
// notice by then.
void CashMediator::RequestCashOut(Answer callback, DrawCashType type) {
    if (CheckCashCondition(true)) return;
    if (type == DrawCashType::WX) {
        DrawCashFilterBindWX([=, this] { MainCashOut(callback, type); });
    } else if (type == DrawCashType::Alipay) {
        DrawCashFilterBindAlipay([=, this] {
            // The binding step calls back without a result, so the player's flag decides whether
            // there is an account to pay to.
            if (Player().IsBindQuanYiAlipay) return MainCashOut(callback, type);
            NoticeMgr::Instance().Show("提现失败，支付宝账号未能绑定");
            Tell(callback, false);
        });
    }
}

// True means refused, with one notice shown, as the second test is skipped when the first one
// refuses. The time is stamped only for a click that passes, so impatient clicks do not prolong
// the wait.
bool CashMediator::CheckCashCondition(bool isResetTime) {
    if (IsCashCD() || RefuseWhileWaiting()) return true;
    if (isResetTime) preCashOutTime = GameMgr::Instance().NowTime();
    return false;
}

bool CashMediator::IsCashCD() const {
    if (!IsCD()) return false;
    NoticeMgr::Instance().Show("两次点击间隔的时间太短，请稍后再试");
    return true;
}

bool CashMediator::IsCD() const {
    // A click exactly one interval after the last one passes.
    return GameMgr::Instance().NowTime() - preCashOutTime < GameDef::CashOutInterval;
}

bool CashMediator::RefuseWhileWaiting() const {
    if (awaitingReply) NoticeMgr::Instance().Show("提现正在处理中，请稍候");
    return awaitingReply;
}

void CashMediator::MainCashOut(Answer callback, DrawCashType type) {
    // Asked again, as two clicks may have waited for the same binding.
    if (RefuseWhileWaiting()) return;
    // Saved before the request leaves, so that a game closed before the answer still finds the
    // claim at its next start. When no id comes back, RecordPendingCashOut has already told the
    // player why.
    const std::optional<std::string> requestId =
        RecordPendingCashOut(CashRecordType::MainCash, type == DrawCashType::Alipay, 0);
    if (!requestId) return Tell(callback, false);
    awaitingReply = true;
    Net::Send<MainCashOutReceiveData>(MessageType::MainCashOutAlipay, RequestOnceData{*requestId},
                                      [=, this](const auto& result) {
                                          // Both marks are cleared whatever the result is, or one
                                          // lost answer would block every later cash-out of this
                                          // run.
                                          awaitingReply = false;
                                          StopAwaiting(*requestId);
                                          OnMainCashCallback(result, callback, type, *requestId);
                                      });
}

void CashMediator::OnMainCashCallback(const NetResult<MainCashOutReceiveData>& result, const Answer& callback,
                                      DrawCashType type, const std::string& requestId) {
    // The one case in which a record may go without an answer: a request that never left cannot
    // have been paid.
    if (result.NeverSent()) {
        SettleUnsentPayout(CashRecordType::MainCash, requestId);
        NoticeMgr::Instance().Show("提现未发起，请稍后再试");
        return Tell(callback, false);
    }
    // Also without a reply: the server may have acted on the request. Its record stays, unconfirmed.
    RequestMainCashInfo();
    if (result.Status != NetStatus::kOk || !result.Data) {
        NoticeMgr::Instance().Show("网络异常，未能确认提现结果，请稍后再试");
        return Tell(callback, false);
    }

    Ui().Close<WinQuanYi>();
    const MainCashOutReceiveData& data = *result.Data;
    if (OnMainCashError(data)) {
        // Here the server has answered and paid nothing, so the record goes, unlike after the lost
        // answer above.
        DropPendingCashOut(CashRecordType::MainCash, requestId);
        return Tell(callback, false);
    }

    Player().DrawSum = data.drawSum;
    // The reply's `fake` flag is passed on to the window and to the record. Such a reply is left
    // out of ReportCashSuccess, and the callback gets false for it.
    ShowCashOutSuccess(data.money, CashRecordType::MainCash, type == DrawCashType::Alipay, data.fake, 0, true,
                       requestId);
    if (!data.fake) ReportCashSuccess(data);
    Tell(callback, !data.fake);
}

// Returns the id that the request must carry, or nothing when the record could not be saved. In
// that case memory is put back as it was, and the caller must not send anything.
std::optional<std::string> CashMediator::RecordPendingCashOut(CashRecordType cashType, bool isAlipay, int titleType,
                                                              int signInDay) {
    std::string requestId = NewRequestId();
    std::vector<CashLogVO>& list = LoadCashRecords()[cashType];
    AddCashRecord(list, {.time = GameMgr::Instance().NowTime(),
                         .type = isAlipay ? DrawCashType::Alipay : DrawCashType::WX,
                         .titleType = titleType,
                         .pending = true,
                         .requestId = requestId,
                         .signInDay = signInDay,
                         .play = Tavo::Settings().playMoney});
    if (SaveCashRecords()) {
        // The two sets live differently: StopAwaiting takes the id out of the first one when the
        // request is over, while the second still tells SettleByServerState that the claim was
        // made in this run.
        awaitedRequests.insert(requestId);
        sentThisRun.insert(requestId);
        return requestId;
    }
    // What is on the disk has no such record, and the server is never asked: so it goes from memory too.
    std::erase_if(list, [&requestId](const CashLogVO& each) { return each.requestId == requestId; });
    WinTip::Tell({.tips = "记录保存失败\n提现未发起，请检查存储空间后再试"});
    return std::nullopt;
}

// Decides pending records by what the server says of the whole payout. Taken keeps one record for
// it and erases the other unsettled ones; NotTaken erases those left by earlier runs; Unknown
// changes nothing. Test records are never touched.
void CashMediator::SettleByServerState(CashRecordType cashType, const std::function<bool(const CashLogVO&)>& isOfPayout,
                                       PayoutState state, Money money) {
    CashRecords& records = LoadCashRecords();
    const auto found = records.find(cashType);
    if (state == PayoutState::Unknown || found == records.end()) return;
    std::vector<CashLogVO>& list = found->second;
    const auto ofPayout = [&isOfPayout](const CashLogVO& each) { return !each.test && isOfPayout(each); };
    // The answer on its way will settle its own record, and this state may have been read before
    // the server handled that request. So nothing is decided until no claim of this payout is
    // awaited.
    if (std::ranges::any_of(list, [&](const CashLogVO& each) { return ofPayout(each) && IsAwaited(each); })) return;
    const auto unsettled = [&](const CashLogVO& each) { return ofPayout(each) && each.pending && !each.taken; };

    bool changed = false;
    if (state == PayoutState::Taken) {
        // Whether the payout already has its one settled record. If it has, all the pending ones
        // are erased. If not, the first pending one is settled, std::exchange turns the flag true,
        // and the second and later ones are erased.
        bool settled =
            std::ranges::any_of(list, [&](const CashLogVO& each) { return ofPayout(each) && !unsettled(each); });
        for (auto each = list.begin(); each != list.end();) {
            if (!unsettled(*each)) {
                ++each;
                continue;
            }
            changed = true;
            if (std::exchange(settled, true)) {
                each = list.erase(each);
                continue;
            }
            if (money > Money()) {
                *each = each->Settled(money);
            } else {
                // Without an amount there is no figure to settle with. The mark alone takes the
                // record out of `unsettled`, so a later state does not erase it.
                each->taken = true;
            }
            ++each;
        }
    } else {
        // A claim sent in this run may have reached the server after this state was read, so its
        // record stays even though the payout looks unpaid.
        changed = std::erase_if(list, [&](const CashLogVO& each) {
                      return unsettled(each) && !sentThisRun.contains(each.requestId);
                  }) > 0;
    }
    if (changed && !SaveCashRecords()) LogUtil::LogError("A payout settled by the server's state could not be saved");
}

void CashMediator::DropPendingCashOut(CashRecordType cashType, std::string_view requestId) {
    CashRecords& records = LoadCashRecords();
    // Without a match nothing is erased, and the disk is not written.
    if (!FindPendingCashRecord(records, cashType, requestId)) return;
    std::erase_if(records[cashType], [requestId](const CashLogVO& each) { return each.requestId == requestId; });
    if (!SaveCashRecords()) LogUtil::LogError("The record of a refused cash-out could not be removed from the disk");
}

// No answer leaves the record pending, a refusal or an amount of zero drops it, and anything else
// settles it. The id stops being awaited in all three cases, which is what lets
// SettleByServerState decide an unconfirmed record later.
CashMediator::PayoutOutcome CashMediator::SettlePendingPayout(CashRecordType cashType, int titleType,
                                                              std::string_view requestId, bool answered, bool granted,
                                                              Money money) {
    StopAwaiting(requestId);
    if (!answered) return PayoutOutcome::Unconfirmed;
    if (!granted || money <= Money()) {
        DropPendingCashOut(cashType, requestId);
        return PayoutOutcome::Refused;
    }
    // The record is stored as an Alipay one here, whatever channel it was saved with.
    setRecord(money, cashType, /*isAlipay=*/true, /*isFalse=*/false, titleType, requestId);
    return PayoutOutcome::Paid;
}

CashMediator::PayoutOutcome CashMediator::SettleUnsentPayout(CashRecordType cashType, std::string_view requestId) {
    StopAwaiting(requestId);
    DropPendingCashOut(cashType, requestId);
    return PayoutOutcome::NotSent;
}

// An id that is not in the set is ignored, so a second call does no harm: for an unsent cash-out
// both MainCashOut's handler and SettleUnsentPayout make one.
void CashMediator::StopAwaiting(std::string_view requestId) {
    if (const auto awaited = awaitedRequests.find(requestId); awaited != awaitedRequests.end()) {
        awaitedRequests.erase(awaited);
    }
}

bool CashMediator::IsAwaited(const CashLogVO& record) const {
    return record.pending && awaitedRequests.contains(record.requestId);
}

void CashMediator::ShowCashOutSuccess(Money money, CashRecordType cashType, bool isAlipay, bool isFalse, int titleType,
                                      bool isShowWin, std::string_view requestId) {
    // Without the window the payout is still recorded.
    if (isShowWin) {
        const ShowSuccessDrawCashData data{money, isFalse};
        isAlipay ? Ui().Show<WinSuccessDrawCashAlipay>(data) : Ui().Show<WinSuccessDrawCash>(data);
    }
    setRecord(money, cashType, isAlipay, isFalse, titleType, requestId);
}

void CashMediator::setRecord(Money money, CashRecordType cashType, bool isAlipay, bool isFalse, int titleType,
                             std::string_view requestId) {
    CashRecords& records = LoadCashRecords();
    CashLogVO* record = FindPendingCashRecord(records, cashType, requestId);
    // A payout with no pending record to settle gets a new one, so that it is not missing from the
    // list.
    if (!record) {
        AddCashRecord(records[cashType], {.time = GameMgr::Instance().NowTime(), .play = Tavo::Settings().playMoney});
        // Taken after the insertion, as a growing vector moves its elements. It relies on
        // AddCashRecord putting the new record last.
        record = &records[cashType].back();
    }
    *record = record->Settled(money, isFalse);
    // These fields are set after the assignment above, which replaces the whole record.
    record->type = isAlipay ? DrawCashType::Alipay : DrawCashType::WX;
    record->titleType = titleType;
    // The payout stands whether or not it can be saved, so the record in memory is not taken back.
    if (!SaveCashRecords()) {
        NoticeMgr::Instance().Show("记录保存失败");
        LogUtil::LogError("A cash-out record could not be saved");
    }
}

// Finds the record that a report of a paid amount belongs to. A report of 1.60 yuan takes the
// first held record of exactly 1.60; only when there is none does it take the first pending record
// that is not awaited, whose amount nobody knew until now.
void CashMediator::FakeDrawCacheSuccess(Money drawmoney) {
    CashRecords& lists = LoadCashRecords();
    const auto list = lists.find(CashRecordType::MainCash);
    if (list == lists.end()) return;
    auto record = std::ranges::find_if(list->second, [drawmoney](const CashLogVO& each) {
        return each.isFalse && !each.test && !each.pending && each.money == drawmoney;
    });
    // A held cash-out whose answer was lost: the report is the first word of its amount. The campaign's payout is
    // never held, so the report is not of one of its records.
    if (record == list->second.end()) {
        record = std::ranges::find_if(list->second, [this](const CashLogVO& each) {
            return each.pending && each.titleType != kExtraRewardTitle && !IsAwaited(each);
        });
    }
    // A report that fits no record ends here, with nothing saved, announced or reported.
    if (record == list->second.end()) return;

    *record = record->Settled(drawmoney);
    if (!SaveCashRecords()) LogUtil::LogError("A paid cash-out record could not be saved");
    // Play money goes to nobody, so nothing is announced as paid out.
    if (!record->play) NoticeMgr::Instance().ShowTipCash(record->money, record->IsAlipay());
    ReportUtil2::Report(CoreEvents::EventName, CoreEvents::activity_ststus,
                        fmt::format("发放假提现_{}", drawmoney.ShortText()));
}

void CashMediator::RequestGetVideoValue(std::function<void(const MainCashGetVideoValueReceiveData*)> callback) {
    // Sends the highest ecpm among the loaded videos: 30 for videos of 12 and 30. The -1 goes out
    // when the host names no videos.
    RequestCashMainGetVideoValue request{.videoValue = -1};
    if (const LoadedAds videos = Tavo::PlatformBridge().GetRewardLoadedInfo()) {
        for (const AdPlayInfo& video : *videos) request.videoValue = std::max<double>(request.videoValue, video.ecpm);
    }
    Net::Request<MainCashGetVideoValueReceiveData>(MessageType::MainCashGetVideoValue, request,
                                                   [callback = std::move(callback)](const auto* reply) {
                                                       if (callback) callback(reply);
                                                   });
}

// The index of the last configured level that lies below the player's, and 0 when there is none.
// With levels 1, 3 and 15, say, a player at 3 gets 1 - 1 = 0, one at 4 gets 2 - 1 = 1, and one at
// 20 gets 3 - 1 = 2; at level 1 the -1 is raised to 0. The binary search needs LevelConfig in
// ascending order.
int CashMediator::GetCurConfigIndex() const {
    const auto stop = std::ranges::lower_bound(LevelConfig, Player().Level());
    return std::max(0, static_cast<int>(stop - LevelConfig.begin()) - 1);
}

}  // namespace tessaly
