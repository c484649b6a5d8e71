/*
 * Fetches the sign-in page, renews it when the day changes, and signs the due day. A successful
 * page goes through a preprocessing hook that replaces both lists, stamps `pageTime` and settles
 * today's pending records. Signing keeps a strict order: bind the account, save a pending record,
 * send the request, settle the record, tell the caller, and fetch the page again on success. The
 * push checks read the same lists to decide whether to queue the window.
 */
#include "economy/sign_in/sign_in_mediator.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "economy/campaign/alipay_mgr.h"
#include "economy/cash/cash_mediator.h"
#include "economy/cash/cash_record.h"
#include "economy/sign_in/win_sign_in.h"
#include "framework/timers/time_manager.h"
#include "game/net/net.h"
#include "game/net/reply_keys.h"
#include "game/notice/view_util.h"
#include "game/state/game_mgr.h"
#include "game/state/time_util.h"
#include "game/util/services.h"
#include "protocol/cash_replies.h"
#include "protocol/message_type.h"
#include "protocol/money.h"
#include "protocol/requests.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

constexpr int kFirstLevel = 2;
constexpr float kStaleCheckSeconds = 30;
constexpr int kFirstPushVideo = 5;
constexpr int kSecondPushVideo = 10;
constexpr float kPushDelaySeconds = 0.5F;

void QueueWindow() {
    ViewUtil::ShowWindowByQueue([] { Ui().Show<WinSignIn>(); }, false);
}

}  // namespace

// The hook is installed before the first request, so that the first reply already fills the lists.
// The timer never ends, so a second call would leave two of them running.
void SignInMediator::Init() {
    DataStore().SetPreProcessing(ReplyKey::SignHomePage, {this, &SignInMediator::OnPreSignHomePageReceiveData});
    RequestSignInHomeData();
    TimeManager::Start(TimeManager::kForever, kStaleCheckSeconds, {this, &SignInMediator::RenewStalePage});
}

// `pageTime` moves only with a successful page, so after a failed fetch this asks again 30 seconds
// later. It starts at 0, which makes a page that has never arrived count as stale too.
void SignInMediator::RenewStalePage() {
    if (!CheckIsSignAll() && !TimeUtil::IsSameDay(pageTime, GameMgr::Instance().NowTime())) RequestSignInHomeData();
}

void SignInMediator::RequestSignInHomeData(ReplyHandler<SignHomePageReceiveData> callback) {
    Net::Request<SignHomePageReceiveData>(MessageType::SignHomePage, std::move(callback));
}

void SignInMediator::OnPreSignHomePageReceiveData(const SignHomePageReceiveData& data) {
    if (!data.Success()) return;
    ShowList = data.showList;
    DrawHistroy = data.drawHistroy;
    // Must be set before the settling below, because IsToday() compares against it.
    pageTime = GameMgr::Instance().NowTime();
    SettleUnconfirmedDays();
}

// The server pays a day of the series once, and a player one day a day. A record asked for today is settled by its
// day's state on today's page: signed, with the day's amount; still to sign, not made. One of an earlier day stays as
// it is, since the page shows the series as it is now, which a later day's sign-in may have moved on.
void SignInMediator::SettleUnconfirmedDays() const {
    using State = CashMediator::PayoutState;
    const CashRecords& records = LoadCashRecords();
    const auto list = records.find(CashRecordType::SignCash);
    if (list == records.end()) return;
    // Repeated attempts can leave several records for one day. The set settles each day once, and
    // only after the walk over the records has ended.
    std::set<int> days;
    for (const CashLogVO& record : list->second) {
        if (record.pending && !record.taken && IsToday(record)) days.insert(record.signInDay);
    }
    for (const int day : days) {
        // Sign() stores day -1 when no day was due. Such a record has no state on the page and
        // stays pending, as does one beyond the end of the history.
        if (day < 0 || day >= std::ssize(DrawHistroy)) continue;
        const int state = DrawHistroy[day];
        // The list of amounts may be shorter than the history, so a day without one passes a
        // default Money().
        const Money amount = day < std::ssize(ShowList) ? ShowList[day] : Money();
        // State 1 gives Taken, 0 gives NotTaken and -1 gives Unknown. The filter repeats the date
        // check, so that an older record with the same day number is left alone.
        CashMediator::Instance().SettleByServerState(
            CashRecordType::SignCash,
            [this, day](const CashLogVO& record) { return record.signInDay == day && IsToday(record); },
            state > 0    ? State::Taken
            : state == 0 ? State::NotTaken
                         : State::Unknown,
            amount);
    }
}

// Measured against the time of the page, not the clock, since it is the page that judges the
// record.
bool SignInMediator::IsToday(const CashLogVO& record) const {
    return TimeUtil::IsSameDay(record.time, pageTime);
}

void SignInMediator::Sign(ResultHandler<SignDrawByDayReceiveData> callBack, std::function<void()> unsaved) {
    AlipayMgr::Instance().DrawCashFilterBindAlipay(
        [this, callBack = std::move(callBack), unsaved = std::move(unsaved)](bool bound) {
            if (!bound) return callBack({});
            // The day's record is on the disk before the day is signed. A disk that refuses it has been told of, and
            // nothing is asked.
            const auto due = std::ranges::find(DrawHistroy, 0);
            // Days count from zero: a history of 1, 1, 0, -1 gives day 2. With no day due this is
            // -1, and the request is still sent, which leaves the answer to the server.
            const int day = due == DrawHistroy.end() ? -1 : static_cast<int>(due - DrawHistroy.begin());
            const std::optional<std::string> requestId =
                CashMediator::Instance().RecordPendingCashOut(CashRecordType::SignCash, /*isAlipay=*/true, 0, day);
            if (!requestId) {
                if (unsaved) unsaved();
                return;
            }
            // The request carries the id of the saved record, and the same id finds that record
            // when the result comes.
            Net::Send<SignDrawByDayReceiveData>(MessageType::SignDrawByDay, RequestOnceData{*requestId},
                                                [this, callBack, id = *requestId](const auto& result) {
                                                    // Settled before `callBack` runs, so whatever the
                                                    // caller opens next finds the record up to date.
                                                    CashMediator::Instance().SettlePendingPayout(
                                                        CashRecordType::SignCash, 0, id, result);
                                                    callBack(result);
                                                    if (result.Success()) RequestSignInHomeData();
                                                });
        });
}

bool SignInMediator::IsDayDue() const {
    return Player().Level() >= kFirstLevel && AlipayMgr::Instance().CheckAlipayUMSOpen() &&
           std::ranges::count(DrawHistroy, 0) > 0;
}

bool SignInMediator::CheckCanSign() const {
    return IsDayDue() && !GameMgr::Instance().Data().TodaySignShowed;
}

bool SignInMediator::CheckIsSignAll() const {
    // An empty history also counts as fully signed, but the initial one, all -1, does not.
    return !AlipayMgr::Instance().CheckAlipayUMSOpen() ||
           std::ranges::all_of(DrawHistroy, [](int state) { return state > 0; });
}

// Videos are counted only while CheckCanSign() holds, and the match is exact: the fourth returns
// false, the fifth true, the sixth to ninth false and the tenth true. The count stops rising at
// kMostTimes.
bool SignInMediator::CheckPushSignByVideo() {
    if (!CheckCanSign()) return false;
    int& videos = GameMgr::Instance().Data().PushSignByVideoCount;
    if (videos < GameLocalData::kMostTimes) ++videos;
    if (videos != kFirstPushVideo && videos != kSecondPushVideo) return false;
    // The caller gets true at once, half a second before the window is queued.
    TimeManager::Start(kPushDelaySeconds, QueueWindow);
    return true;
}

bool SignInMediator::CheckPushSignByDrawCash() {
    if (!CheckCanSign()) return false;
    QueueWindow();
    return true;
}

}  // namespace tessaly
