/*
 * Plays cash-outs through the game's own windows against the development server and checks what
 * the player reads, what is saved and what is requested. Most tests enter the level screen with 50
 * yuan after level 3, tap a window or call CashMediator, then compare texts, records and request
 * counts. Three states recur: the records in the game's memory, the same records in the data file,
 * and the server's player. Interceptors change or replace server replies, and those that affect
 * the login must be set before Enter. A few plain tests need no game and check rounding, joining
 * of rates, and the trimming and sorting of records.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/player.h"
#include "devserver/server.h"
#include "economy/cash/cash_mediator.h"
#include "economy/cash/cash_rates.h"
#include "economy/cash/cash_record.h"
#include "economy/cash/cash_record_list.h"
#include "economy/cash/win_cash_main.h"
#include "economy/cash/win_cash_main_record.h"
#include "economy/member/member_terms.h"
#include "economy/member/win_quan_yi.h"
#include "framework/persistence/save_util.h"
#include "game/ads/ad_manager.h"
#include "game/net/http_net_setting.h"
#include "game/notice/notice_mgr.h"
#include "game/state/game_mgr.h"
#include "platform/base/record.h"
#include "platform/engine/geometry.h"
#include "platform/toolkit/click.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/list.h"
#include "play/cash_fixture.h"
#include "protocol/message_type.h"
#include "protocol/money.h"
#include "protocol/player_replies.h"
#include "sdk/tavo.h"
#include "ui/bindings/fui_Tips.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

// Window names as the UI lookups take them. The paid, play-money and unpaid results share the one
// window of kResult, so a test must tell them apart by its texts and not by which window is open.
constexpr char kOffer[] = "WinQuanYi";
constexpr char kResult[] = "WinSuccessDrawCashAlipay";
constexpr char kRecords[] = "WinCashMainRecord";

// Adds the steps shared by the cash-out tests. The offer comes from OpenCashOut, which passes 50
// yuan with 10 and 2 as the member's and the ordinary percentage, hence 5.00元 and 1.00元.
class CashOut : public CashFixture {
protected:
    // Returns right after the tap, before any reply has come, so the caller must wait for the
    // window or the notice that it expects.
    void CashOutNormally() {
        OpenCashOut();
        Tap(kOffer, "NormalCash");
    }

    // The texts of the newest record's row.
    std::string NewestRow() {
        // Reads through the real window, so the result is the text the player sees, with amount
        // and status joined without a space, as in "1.00元已到账". Row 0 is the newest payout of
        // whatever list, not of the main one alone.
        Ui().Show<WinCashMainRecord>();
        WaitForWindow(kRecords);
        std::string row =
            Text(kRecords, "record.recordList.[0].money") + Text(kRecords, "record.recordList.[0].status");
        // Leaves by the window's own button, so that a later call opens it again and reads fresh
        // rows.
        Tap(kRecords, "record.btn_back");
        return row;
    }

    // Counts requests and not results: 0 shows that the game itself stopped the cash-out before
    // the server could act on it.
    [[nodiscard]] std::size_t CashOutRequests() const { return Requests(MessageType::MainCashOutAlipay).size(); }
};

// A record file written before keeps its numbers of yuan when it is read and written again.
TEST(CashRecordFile, ReadsAndWritesBackUnchanged) {
    // The same text is input and expected output, so field order, spacing and number format all
    // count: 12 yuan must come back as 12.0 and 0.3 must not drift. The records carry just the
    // five older fields, so pending, play, test and requestId may not be written while they hold
    // their defaults.
    const std::string stored = R"({"1":[{"time":1767000000000,"money":0.3,"type":1,"isFalse":true,"titleType":0},)"
                               R"({"time":1767000000001,"money":12.0,"type":0,"isFalse":false,"titleType":1},)"
                               R"({"time":1767000000002,"money":0.01,"type":1,"isFalse":false,"titleType":0},)"
                               R"({"time":1767000000003,"money":1234.56,"type":10,"isFalse":false,"titleType":0}],)"
                               R"("5":[{"time":1767000000004,"money":0.8,"type":1,"isFalse":false,"titleType":0}]})";
    EXPECT_EQ(ToJsonText(FromJsonText<CashRecords>(stored)), stored);
}

// A record whose amount cannot be true is no row of 0.00元: it is left out, and the file is kept aside with it.
TEST_F(CashOut, ASavedRecordWithAnImpossibleAmountIsKeptAsideAndNotShown) {
    // Both messages are expected here, one for the refused amounts and one for the data that could
    // not be read whole.
    AllowError("cash-out record's amount is refused");
    AllowError("解析数据失败");
    Enter();
    const std::string file = SaveUtil::CurrentSaveData() + "/LocalData/GameData.bytes";
    // The file is changed between Restart and WaitForLevel, because the new text must be on the
    // disk before the next start reads it. Enter came first so that there is a save to change:
    // value() throws when the file cannot be loaded.
    Restart();
    auto save = SaveUtil::Load<std::map<std::string, RawJson>>(file).value();
    // Three amounts are impossible in different ways: no number, far too large, and negative. The
    // fourth, 0.5, is good and must survive its neighbours, which leaves one record of 50
    // hundredths.
    save[std::string(kCashRecords.name)].text =
        R"({"1":[{"time":1,"money":"abc","type":1,"isFalse":true,"titleType":0},)"
        R"({"time":2,"money":1e12,"type":1,"isFalse":true,"titleType":0},)"
        R"({"time":3,"money":-1,"type":1,"isFalse":true,"titleType":0},)"
        R"({"time":4,"money":0.5,"type":1,"isFalse":true,"titleType":0}]})";
    ASSERT_TRUE(SaveUtil::Save(file, save));
    WaitForLevel();
    // ASSERT and not EXPECT, since front() on an empty vector is undefined.
    ASSERT_EQ(Records().size(), 1U);
    EXPECT_EQ(Records().front().money, Money::Hundredths(50));
    EXPECT_EQ(NewestRow(), "0.50元未到账");
    const auto kept = SaveUtil::Load<std::map<std::string, RawJson>>(file + ".corrupt");
    ASSERT_TRUE(kept.has_value());
    // The copy set aside must hold the text as it was before the bad records were left out, so
    // that nothing is lost for good.
    EXPECT_NE(kept->at(std::string(kCashRecords.name)).text.find("abc"), std::string::npos);
}

// Saved records as this text, read at the next start.
class SavedRecords : public CashOut {
protected:
    // Puts `records` in the place of the saved ones and starts the game on them. The test must
    // have called Enter before, or there is no save to load and value() throws. A failed ASSERT
    // leaves just this helper, and the test that called it goes on.
    void StartWith(const std::string& records) {
        const std::string file = SaveUtil::CurrentSaveData() + "/LocalData/GameData.bytes";
        Restart();
        auto save = SaveUtil::Load<std::map<std::string, RawJson>>(file).value();
        save[std::string(kCashRecords.name)].text = records;
        ASSERT_TRUE(SaveUtil::Save(file, save));
        WaitForLevel();
    }

    // What the file kept aside holds of the records, if a file was kept.
    [[nodiscard]] static std::string KeptAside() {
        // Gives an empty text both when no file was kept and when the kept one has no records, so
        // a caller should look for a text that it expects and not for emptiness.
        const auto kept = SaveUtil::Load<std::map<std::string, RawJson>>(SaveUtil::CurrentSaveData() +
                                                                         "/LocalData/GameData.bytes.corrupt");
        return kept && kept->contains(std::string(kCashRecords.name)) ? kept->at(std::string(kCashRecords.name)).text
                                                                      : "";
    }
};

// A list under a key that names no list of this game is left out, with nothing of it shown, and the file is kept
// aside with it; the other lists, unpaid records too, stay.
TEST_F(SavedRecords, AListUnderABadKeyIsKeptAsideAndTheOthersStay) {
    AllowError("解析数据失败");
    Enter();
    // Each key fails in its own way. 4294967297 is 2^32 + 1 and would wrap to 1, the main list, if
    // cut to 32 bits; -2147483649 is one below the smallest 32-bit integer; 1.5 and 1e3 begin with
    // a digit, so reading just their first digits would take them for 1.
    for (const char* key : {"x", "1.5", "4294967297", "-2147483649", "1e3"}) {
        SCOPED_TRACE(key);
        // The bad list stands between two good ones, so a reader that gave up at it would lose
        // list 5. Its 7.77 occurs nowhere else, which makes it easy to look for in the window and
        // in the kept file. Doubled braces are fmt's way to write one.
        StartWith(fmt::format(R"({{"1":[{{"time":1,"money":0.5,"type":1,"isFalse":true,"titleType":0}}],)"
                              R"("{}":[{{"time":9,"money":7.77,"type":1,"isFalse":true,"titleType":0}}],)"
                              R"("5":[{{"time":2,"money":0.8,"type":1,"isFalse":false,"titleType":0}}]}})",
                              key));
        ASSERT_EQ(Records().size(), 1U);
        EXPECT_EQ(Records().front().money, Money::Hundredths(50));
        ASSERT_EQ(LoadCashRecords()[CashRecordType::SignCash].size(), 1U);
        // Two lists and no third: the bad key must not leave even an empty list behind.
        EXPECT_EQ(LoadCashRecords().size(), 2U);
        Ui().Show<WinCashMainRecord>();
        WaitForWindow(kRecords);
        EXPECT_EQ(Text(kRecords, "record.recordList.[0].money"), "0.80元");
        EXPECT_EQ(Text(kRecords, "record.recordList.[1].money"), "0.50元");
        EXPECT_FALSE(Shows(kRecords, "7.77"));
        // Both good rows are shown, but the 0.50元 one is unpaid, so the total holds only the
        // 0.80元.
        EXPECT_EQ(Text(kRecords, "record.tfTotal"), "0.80元");
        Tap(kRecords, "record.btn_back");
        EXPECT_NE(KeptAside().find("7.77"), std::string::npos);
        // Without this the file kept for one key would still be there for the next, and the check
        // above could pass on old data.
        std::filesystem::remove(SaveUtil::CurrentSaveData() + "/LocalData/GameData.bytes.corrupt");
    }
}

// However many unpaid records a list holds, the window lists the newest ones first, and says how many older ones it
// holds but does not show. None of them is dropped, as the server may still report any of them paid.
TEST_F(SavedRecords, AListPastItsLimitShowsItsNewestAndCountsTheOlderOnes) {
    Enter();
    // The cases sit on both sides of the limit: exactly kMostShownCashRecords hides nothing, one
    // more hides one. The check after the loop counts on the 5000 case being the last.
    const struct {
        int saved;
        int hidden;
    } cases[] = {
        {20, 0}, {kMostShownCashRecords, 0}, {kMostShownCashRecords + 1, 1}, {5000, 5000 - kMostShownCashRecords}};
    for (const auto& [saved, hidden] : cases) {
        SCOPED_TRACE(saved);
        std::string list;
        for (int i = 1; i <= saved; ++i) {
            // Record i is stamped i milliseconds after a fixed time and is worth i.01 yuan, so the
            // amount tells which record a row shows. With 20 saved, the first row must read
            // 20.01元.
            list += fmt::format(R"({}{{"time":{},"money":{}.01,"type":1,"isFalse":true,"titleType":0}})",
                                i == 1 ? "" : ",", 1767000000000 + i, i);
        }
        StartWith(R"({"1":[)" + list + "]}");
        // The limit belongs to the window, not to the list: loading keeps the whole number saved.
        EXPECT_EQ(Records().size(), static_cast<std::size_t>(saved));
        Ui().Show<WinCashMainRecord>();
        WaitForWindow(kRecords);
        EXPECT_EQ(Text(kRecords, "record.recordList.[0].money"), fmt::format("{}.01元", saved));
        EXPECT_EQ(Find<toolkit::List>(kRecords, "record.recordList").ItemCount(), saved - hidden);
        EXPECT_EQ(IsShown(kRecords, "record.olderHint"), hidden > 0);
        if (hidden > 0) {
            EXPECT_TRUE(Shows(kRecords, fmt::format("另有{}条较早的记录未显示", hidden)));
            Wait(0.5);
            Shot(fmt::format("records_older_{}", hidden));
        }
        Tap(kRecords, "record.btn_back");
    }
    // One more start on the 5000 records of the last case, this time without touching the file,
    // shows that neither opening the window nor closing the game shortened the list.
    Restart();
    WaitForLevel();
    EXPECT_EQ(Records().size(), 5000U) << "none is dropped";
}

TEST(CashAmounts, PayOutIsTheShareRoundedDownWithoutDrift) {
    // 70 at 10 guards against drift: it is exactly 7 hundredths, while 0.7 * 0.1 in doubles falls
    // just short of 0.07 and would round down to 0.06. ShortText leaves out trailing zeros, so
    // 1.60 reads 1.6.
    const struct {
        std::int64_t balance;
        float percent;
        const char* text;
    } cases[] = {{320, 50, "1.6"}, {320, 5, "0.16"},    {70, 10, "0.07"},    {1830, 2, "0.36"},
                 {49, 2, "0"},     {10000, 100, "100"}, {1000, 1.2F, "0.12"}};
    for (const auto& [balance, percent, text] : cases) {
        EXPECT_EQ(Money::Hundredths(balance).Share(percent).ShortText(), text) << balance << " at " << percent;
    }
}

// Rows join only when they are neighbours and have the same rate. Levels 1 and 2 at 10% become one
// range; level 4 has 10% too but stays apart, as level 3 with 2.5% lies between them.
TEST(CashRateTable, JoinsNeighboursAndAddsNothing) {
    const std::vector<LevelRewardDraw> rows = {{.Id = 1, .RateValue = 10},
                                               {.Id = 2, .RateValue = 10},
                                               {.Id = 3, .RateValue = 2.5},
                                               {.Id = 4, .RateValue = 10}};
    std::vector<std::string> texts;
    // The 2 is the current level, and the mark (当前) goes to the range that contains it, here 1 to
    // 2.
    for (const RateConfig& row : getRateList(rows)) texts.push_back(row.getText1(2) + " " + row.getText2());
    EXPECT_EQ(texts, (std::vector<std::string>{"1关-2关 (当前) 10%", "3关 2.5%", "4关 10%"}));
    // Without rows from the server there are no rates: the table must not fill in any of its own.
    EXPECT_TRUE(getRateList({}).empty());
}

// A row stands for a list: p is a paid record, u an unpaid one, each of as many yuan as its place counts from 1.
TEST(CashRecordList, AFullListDropsItsOldestPaidRecordAndNeverAnUnpaidOne) {
    // The limit is 20 with the new record counted. Twenty paid ones plus the new one make 21, so
    // the oldest goes; with three unpaid in front the fourth goes instead. In the last case 22 and
    // the new one make 23: both paid ones, 1 and 22, are dropped, and the 21 left are over the
    // limit but unpaid, so they stay.
    const struct {
        const char* list;
        std::vector<int> dropped;  // In yuan.
    } cases[] = {{"ppp", {}},
                 {"pppppppppppppppppppp", {1}},
                 {"uuuppppppppppppppppp", {4}},
                 {"uuuuuuuuuuuuuuuuuuuu", {}},
                 {"uuuuuuuuuuuuuuuuuuuuup", {22}},
                 {"puuuuuuuuuuuuuuuuuuuup", {1, 22}}};
    for (const auto& [list, dropped] : cases) {
        std::vector<CashLogVO> records;
        for (const char kind : std::string_view(list)) {
            // The amount doubles as the record's identity: the first is 1 yuan, the second 2, and
            // so on. The lists are shorter than 99, so the new record's 99 yuan cannot be mistaken
            // for one of them.
            records.push_back({.money = Money::Yuan(std::ssize(records) + 1), .isFalse = kind == 'u'});
        }
        const std::vector<CashLogVO> before = records;
        AddCashRecord(records, {.money = Money::Yuan(99), .isFalse = true});
        std::vector<int> gone;
        for (const CashLogVO& record : before) {
            // A record whose amount no longer occurs was dropped. This works because no two
            // amounts in a list are the same.
            if (std::ranges::count(records, record.money, &CashLogVO::money) == 0) {
                gone.push_back(static_cast<int>(record.money.InHundredths() / 100));
            }
        }
        EXPECT_EQ(gone, dropped) << list;
        // The new record is last and is itself never given up to make room.
        EXPECT_EQ(records.back().money, Money::Yuan(99)) << list;
        EXPECT_EQ(records.size(), before.size() + 1 - dropped.size()) << list;
    }
}

// The whole course of a paid cash-out. One amount, 1.00元, must appear in the offer, the result and
// the record, and the balance must fall by just that.
TEST_F(CashOut, NeedsNoTickAndHasOneAmountInOfferResultAndRecord) {
    // Set before Enter, so that replies received while the game starts already lack the play-money
    // flag. Otherwise the result and the record would speak of play money.
    Intercept(AsRealMoney());
    Enter();
    OpenCashOut();
    // 50 yuan at 2% is 1.00, at the member's 10% it is 5.00, and the tip names the difference of
    // 4.00. The player is in level 4, so the text speaks of 3 levels passed.
    EXPECT_EQ(Text(kOffer, "Money"), "50.00元");
    EXPECT_EQ(Text(kOffer, "RealMoneyNoVip"), "1.00元");
    EXPECT_EQ(Text(kOffer, "RealMoney"), "5.00元");
    EXPECT_EQ(Text(kOffer, "RewardTip"), "升级本次多提4.00元");
    EXPECT_EQ(Text(kOffer, "Describe"), "当前已通3关，普通用户按2%提现，\nVIP用户按10%提现");

    Tap(kOffer, "NormalCash");
    WaitForWindow(kResult);
    Wait(2);
    Shot("cash_paid");
    EXPECT_FALSE(IsOpen(kOffer));
    EXPECT_EQ(Text(kResult, "tmp.t_number"), "1.00元");
    EXPECT_TRUE(Played("alipay"));
    EXPECT_TRUE(Reported("current_limit_quarn"));
    // An ordinary cash-out reports events to the host but makes no call to it.
    EXPECT_TRUE(host->calls.empty());
    EXPECT_EQ(Player().Money(), Money::Yuan(49));

    Tap(kResult, "tmp.btn_GetCash");
    // After a restart the row can come only from what was saved, and DrawSum must again agree with
    // what was paid.
    Restart();
    WaitForLevel();
    EXPECT_EQ(NewestRow(), "1.00元已到账");
    EXPECT_EQ(Player().DrawSum, Money::Yuan(1));
}

// The development server pays nobody, so its result names the amount and says that nothing went to the account, and
// so does its record, which says so from before the cash-out is asked for.
TEST_F(CashOut, PlayMoneyIsNotSaidToHaveGoneToAlipay) {
    Enter();
    // Here no interceptor hides the flag, so the game knows the server's money as play money. This
    // check keeps the rest from passing or failing for another reason.
    ASSERT_TRUE(Tavo::Settings().playMoney);
    std::vector<CashLogVO> whenAsked;
    // The file is read before serve() runs, so the snapshot shows what was saved when the server
    // had not yet seen the request.
    Intercept([&](const devserver::Call& call, const auto& serve) {
        if (call.path == MessageType::MainCashOutAlipay) whenAsked = RecordsOnDisk(CashRecordType::MainCash);
        return serve();
    });
    CashOutNormally();
    WaitForWindow(kResult);
    Wait(2);
    Shot("cash_play_money");
    for (const char* text : {"1.00元", "虚拟金额", "支付宝未收到任何款项"}) EXPECT_TRUE(Shows(kResult, text)) << text;
    // The same window has texts for a real payment; none of them may be left standing when play
    // money was given.
    for (const char* text : {"成功", "已发放", "提现方式"}) EXPECT_FALSE(Shows(kResult, text)) << text;
    EXPECT_FALSE(IsShown(kResult, "tmp.tick") || IsShown(kResult, "tmp.cashLoading"));
    EXPECT_FALSE(Played("alipay"));
    Tap(kResult, "tmp.btn_GetCash");
    ASSERT_EQ(whenAsked.size(), 1U);
    EXPECT_TRUE(whenAsked.front().pending && whenAsked.front().play);

    Restart();
    WaitForLevel();
    Ui().Show<WinCashMainRecord>();
    WaitForWindow(kRecords);
    EXPECT_EQ(Text(kRecords, "record.recordList.[0].money"), "1.00元");
    EXPECT_EQ(Text(kRecords, "record.recordList.[0].playChannel") + Text(kRecords, "record.recordList.[0].status"),
              "虚拟金额未付款");
    EXPECT_FALSE(IsShown(kRecords, "record.recordList.[0].channel"));
    EXPECT_TRUE(IsShown(kRecords, "record.playNote"));
    EXPECT_EQ(Text(kRecords, "record.playNote"), "演示服务器不付款，支付宝未收到任何款项");
    // The play record is listed with its amount but adds nothing to the total of what was paid.
    EXPECT_EQ(Text(kRecords, "record.tfTotal"), "0.00元");
}

// Follows one held cash-out from its request to its payment. Nothing may call it paid, neither
// result, sound, event, banner nor row, until the server reports the payment.
TEST_F(CashOut, UnpaidStaysUnpaidUntilTheServerReportsThePayment) {
    Intercept(AsRealMoney());
    // With holdCashOuts the server accepts the cash-out and names its amount but does not pay it
    // yet.
    Enter([](devserver::Player& player) { player.holdCashOuts = true; });
    CashOutNormally();
    WaitForWindow(kResult);
    EXPECT_FALSE(IsShown(kResult, "tmp.cashLoading"));
    Wait(2);
    Shot("cash_unpaid");
    for (const char* text : {"提现未到账", "款项尚未支付", "1.00元"}) EXPECT_TRUE(Shows(kResult, text)) << text;
    for (const char* text : {"成功", "已发放"}) EXPECT_FALSE(Shows(kResult, text)) << text;
    EXPECT_FALSE(IsShown(kResult, "tmp.tick"));
    EXPECT_FALSE(Played("alipay"));
    EXPECT_FALSE(Reported("current_limit_quarn") || Reported("提现成功"));

    Tap(kResult, "tmp.btn_close");
    Wait(1);
    // Closing the result is where a banner could slip out, so the check waits a second after it.
    EXPECT_FALSE(Shows("WinNotice", "已发放"));

    // 30 days in seconds. Time alone must not turn an unpaid record into a paid one.
    Restart(30 * 86'400);
    WaitForLevel();
    EXPECT_EQ(NewestRow(), "1.00元未到账");

    Server().EditPlayer([](devserver::Player& player) { player.holdCashOuts = false; });
    // Lifting the hold tells the game nothing by itself. The video gives it an occasion to hear
    // from the server, and the banner with the amount shows that the report has arrived.
    ADManager::ShowVideo({});
    WaitUntil([] { return Shows("WinNotice", "：1.00元提现已发放"); }, "the banner");
    EXPECT_EQ(NewestRow(), "1.00元已到账");
}

// An amount that is not whole must be matched exactly between the held record and the later
// report: 2% of 18.50 yuan is 0.37, and the record, the banner and the server's sum must all say
// so.
TEST_F(CashOut, AHeldFractionOfAYuanIsPaidWithItsBanner) {
    Intercept(AsRealMoney());
    Enter([](devserver::Player& player) {
        player.money = Money::Hundredths(1850);
        // The offer has to be set again, because Enter made it from 50 yuan before this change
        // runs.
        player.cashOffer = devserver::CashOffer{player.money, 3};
        player.holdCashOuts = true;
    });
    CashOutNormally();
    WaitForWindow(kResult);
    EXPECT_TRUE(Shows(kResult, "0.37元"));
    Tap(kResult, "tmp.btn_close");
    EXPECT_EQ(NewestRow(), "0.37元未到账");

    Server().EditPlayer([](devserver::Player& player) { player.holdCashOuts = false; });
    ADManager::ShowVideo({});
    WaitUntil([] { return Shows("WinNotice", "：0.37元提现已发放"); }, "the banner");
    EXPECT_EQ(NewestRow(), "0.37元已到账");
    EXPECT_EQ(Server().CurrentPlayer().paidOut, Money::Hundredths(37));
}

// Read from the file, as a start after a kill would find them.
TEST_F(CashOut, EachChangeToTheRecordsIsOnDiskWithoutAPause) {
    Intercept(AsRealMoney());
    Enter([](devserver::Player& player) { player.holdCashOuts = true; });
    // Goes to the file each time and not to LoadCashRecords, since the records in memory would be
    // right even if nothing had been saved.
    const auto onDisk = [] {
        const std::string key(kCashRecords.name);
        const auto save =
            SaveUtil::Load<std::map<std::string, RawJson>>(SaveUtil::CurrentSaveData() + "/LocalData/GameData.bytes");
        if (!save || !save->contains(key)) return std::vector<CashLogVO>{};
        return FromJsonText<CashRecords>(save->at(key).text)[CashRecordType::MainCash];
    };
    CashOutNormally();
    WaitForWindow(kResult);
    // One step and no longer wait: a save put off to a later moment would then be missing from the
    // file, which is what this test is there to notice.
    Step();
    ASSERT_EQ(onDisk().size(), 1U);
    EXPECT_TRUE(onDisk().front().isFalse);
    EXPECT_EQ(onDisk().front().money, Money::Yuan(1));

    Server().EditPlayer([](devserver::Player& player) { player.holdCashOuts = false; });
    ADManager::ShowVideo({});
    WaitUntil([] { return Shows("WinNotice", "：1.00元提现已发放"); }, "the banner");
    Step();
    ASSERT_EQ(onDisk().size(), 1U);
    EXPECT_FALSE(onDisk().front().isFalse);
}

// Every payout stands in the one list, whatever list keeps it, and names its kind. The total is that of the rows
// that read paid.
TEST_F(CashOut, TheRecordsWindowListsEveryPayoutWithItsKindAndTotalsThePaidOnes) {
    Enter();
    // A sum that matches none of the rows, so a window that took its total from DrawSum would show
    // 7.00元 and fail.
    Player().DrawSum = Money::Yuan(7);
    LoadCashRecords()[CashRecordType::SignCash] = {
        {.time = 3, .money = Money::Hundredths(30), .type = DrawCashType::Alipay}};
    // One record of each sort: paid, unpaid, paid under another title, and a test. Their times run
    // across both lists, with the sign-in record of time 3 in the middle, so the rows must be
    // merged and not set list after list.
    Records() = {{.time = 1, .money = Money::Yuan(1)},
                 {.time = 2, .money = Money::Hundredths(37), .isFalse = true},
                 {.time = 4, .money = Money::Hundredths(250), .titleType = kExtraRewardTitle},
                 {.time = 5, .money = Money::Hundredths(1), .test = true}};
    for (const char* opener : {"WinCashMain", "WinSignIn", kOffer}) {
        ShowSample(opener);
        WaitForWindow(opener);
        // `opener` is a plain char pointer, so one side has to be a string_view: comparing two
        // pointers would compare addresses and not texts.
        const std::string button = opener == std::string_view("WinSignIn") ? "content.btn_info"
                                   : opener == std::string_view(kOffer)    ? "CashRecord"
                                                                           : "Content.btnRecord";
        Tap(opener, button);
        WaitForWindow(kRecords);
        std::vector<std::string> rows;
        for (int row = 0; row < 5; ++row) {
            const std::string at = fmt::format("record.recordList.[{}].", row);
            rows.push_back(Text(kRecords, at + "TextTitle") + " " + Text(kRecords, at + "money") + " " +
                           Text(kRecords, at + "status"));
        }
        EXPECT_EQ(rows,
                  (std::vector<std::string>{"每轮提现 0.01元 测试", "活动提现 2.50元 已到账", "签到提现 0.30元 已到账",
                                            "每轮提现 0.37元 未到账", "每轮提现 1.00元 已到账"}))
            << opener;
        // 1.00 + 2.50 + 0.30 is 3.80. The unpaid 0.37 and the test record's 0.01 are listed but
        // not added.
        EXPECT_EQ(Text(kRecords, "record.tfTotal"), "3.80元") << opener;
        EXPECT_TRUE(Shows(kRecords, "下列已到账之和")) << opener;
        EXPECT_TRUE(Shows(kRecords, "运营统计，非玩家收益")) << opener;
        // Both windows are closed, so that the next opener starts from the bare level screen and
        // its rows are not those of the window before.
        Ui().CloseWindow(kRecords, NavigationMode::None);
        Ui().CloseWindow(opener, NavigationMode::None);
        Wait(0.5);
    }
}

// The newest first, of whatever list, and of one time the one written last.
TEST(CashRecordList, PutsTheRecordsOfEveryListInOneNewestFirst) {
    CashRecords lists;
    // Two records share time 30. The one of 4 yuan was written after the one of 3, so it counts as
    // newer and comes first.
    lists[CashRecordType::MainCash] = {{.time = 10, .money = Money::Yuan(1)},
                                       {.time = 30, .money = Money::Yuan(3)},
                                       {.time = 30, .money = Money::Yuan(4)}};
    lists[CashRecordType::SignCash] = {{.time = 20, .money = Money::Yuan(2)}};
    lists[CashRecordType::TaskCash] = {{.time = 40, .money = Money::Yuan(5)}};
    std::vector<std::string> rows;
    for (const CashRecordRow& row : AllPayouts(lists)) {
        rows.push_back(fmt::format("{} {}", row.Kind(), row.record.money.YuanText()));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"其他提现 5.00元", "每轮提现 4.00元", "每轮提现 3.00元",
                                              "签到提现 2.00元", "每轮提现 1.00元"}));
    // None of the five is marked unpaid, play or test, so the total is the plain sum: 1 + 3 + 4 +
    // 2 + 5.
    EXPECT_EQ(PaidTotal(AllPayouts(lists)), Money::Yuan(15));
    EXPECT_TRUE(AllPayouts({}).empty());
}

// A reply can say error 0 and still name no money. Zero, a negative amount and a missing one are
// handled alike: the tip says so, the caller hears false and no record stays. Unlike a reply that
// cannot be read, this one is an answer, so nothing is left unconfirmed.
TEST_F(CashOut, AReplyThatNamesNoPositiveAmountIsAFailure) {
    Enter();
    for (const char* body : {R"({"error":0,"money":0})", R"({"error":0,"money":-0.5})",
                             R"({"error":0,"money":0,"fake":true})", R"({"error":0})"}) {
        ReplyTo(MessageType::MainCashOutAlipay, {.body = body});
        // An optional, so that a callback that never ran is not mistaken for one that said false.
        std::optional<bool> answer;
        CashMediator::Instance().DrawHandle([&](bool paid) { answer = paid; });
        WaitForWindow("WinTip");
        EXPECT_TRUE(Shows("WinTip", "提现失败")) << body;
        EXPECT_TRUE(Shows("WinTip", "未收到提现金额")) << body;
        EXPECT_EQ(answer, false) << body;
        EXPECT_FALSE(IsOpen(kResult)) << body;
        EXPECT_TRUE(Records().empty()) << body;
        Tap("WinTip", "tmp.tipComp.btn_iknow");
        WaitUntilClosed("WinTip");
        // DrawHandle refuses a second call that follows too soon; the pause keeps the next body
        // clear of that refusal.
        Wait(1.1);
    }
}

// The result window is already open with a paid sample when the unpaid result arrives. Showing it
// again must replace the old texts, so no word of success may be left beside the new amount.
TEST_F(CashOut, AnUnpaidResultTakesThePlaceOfAPaidOneOnScreen) {
    Enter();
    ShowSample(kResult);
    CashMediator::Instance().ShowCashOutSuccess(Money::Yuan(40), CashRecordType::MainCash, true, true, 0, true);
    Wait(2);
    EXPECT_EQ(Text(kResult, "tmp.t_number"), "40.00元");
    EXPECT_FALSE(Shows(kResult, "成功"));
}

// A report is matched by its exact amount alone, and it settles one record: the first in the list
// that is still unpaid.
TEST_F(CashOut, APaymentReportSettlesOnlyTheOldestUnpaidRecordOfItsAmount) {
    Enter();
    Records() = {{.money = Money::Yuan(1)},
                 {.money = Money::Hundredths(30), .isFalse = true},
                 {.money = Money::Yuan(1), .isFalse = true},
                 {.money = Money::Yuan(1), .isFalse = true}};
    // 2 yuan fits no record, though two unpaid ones add up to it. Nothing is settled and no banner
    // is shown.
    CashMediator::Instance().FakeDrawCacheSuccess(Money::Yuan(2));
    Wait(1);
    EXPECT_FALSE(Shows("WinNotice", "已发放"));

    CashMediator::Instance().FakeDrawCacheSuccess(Money::Yuan(1));
    std::vector<bool> unpaid;
    for (const CashLogVO& record : Records()) unpaid.push_back(record.isFalse);
    // The first record was paid already and is passed over, 0.30 is another amount, the third is
    // settled, and the fourth, of the same amount, waits for a report of its own.
    EXPECT_EQ(unpaid, (std::vector{false, true, false, true}));
}

// Here 21 paid records go to the main list and one to the sign-in list. The limit of 20 holds for
// each list by itself, so the main list loses its 1 yuan record while the older sign-in record
// stays.
TEST_F(CashOut, EachListKeepsItsLastTwentyRecords) {
    // Without this the records would be of play money, and the newest row would not read 已到账.
    Intercept(AsRealMoney());
    Enter();
    CashMediator& cash = CashMediator::Instance();
    cash.setRecord(Money::Hundredths(50), CashRecordType::SignCash, true, false, 0);
    for (int yuan = 1; yuan <= 21; ++yuan) cash.setRecord(Money::Yuan(yuan), CashRecordType::MainCash, true, false, 0);
    ASSERT_EQ(Records().size(), 20U);
    EXPECT_EQ(Records().front().money, Money::Yuan(2));
    EXPECT_EQ(NewestRow(), "21.00元已到账");
    // The sign-in list has the higher key and so ends the text. Its record is written with the
    // five basic fields only.
    EXPECT_TRUE(ToJsonText(LoadCashRecords()).ends_with(R"("money":0.5,"type":1,"isFalse":false,"titleType":0}]})"));
}

// A kill at any instant after the request has left finds the record on the disk.
TEST_F(CashOut, TheRecordIsOnDiskAsPendingBeforeTheCashOutIsAskedFor) {
    Enter();
    std::vector<CashLogVO> whenAsked;
    // The snapshot is taken on the server's side of the request, before it is served, so it holds
    // what a game killed at that instant would have left.
    Intercept([&](const devserver::Call& call, const auto& serve) {
        if (call.path == MessageType::MainCashOutAlipay) whenAsked = RecordsOnDisk(CashRecordType::MainCash);
        return serve();
    });
    CashOutNormally();
    WaitForWindow(kResult);
    ASSERT_EQ(whenAsked.size(), 1U);
    EXPECT_TRUE(whenAsked.front().pending);
    // The id has to be saved with the record and sent with the request; otherwise a later answer
    // could not be tied to this record.
    EXPECT_FALSE(whenAsked.front().requestId.empty());
    EXPECT_NE(Requests(MessageType::MainCashOutAlipay).front().find(whenAsked.front().requestId), std::string::npos)
        << "the request carries the record's id";
    const std::vector<CashLogVO> settled = RecordsOnDisk(CashRecordType::MainCash);
    ASSERT_EQ(settled.size(), 1U);
    // Once the answer is in, the file as well as the memory must say that the record is settled.
    EXPECT_FALSE(settled.front().pending || settled.front().isFalse);
}

// Saving comes before asking. If the record cannot be written, no request may leave, as a payment
// would then have no trace in the game, and the record is taken out of memory again.
TEST_F(CashOut, ARecordThatCannotBeSavedStopsTheCashOutAndSaysSo) {
    Enter();
    // Blocked only after Enter, since the start of the game may need to save too.
    const std::string blocker = BlockTheSave();
    CashOutNormally();
    WaitForWindow("WinTip");
    EXPECT_TRUE(Shows("WinTip", "记录保存失败"));
    EXPECT_EQ(CashOutRequests(), 0U);
    EXPECT_TRUE(Records().empty());
    EXPECT_FALSE(IsOpen(kResult));
    // The folder goes away again, so that later saves in this run succeed.
    std::filesystem::remove(blocker);
}

// The server may have acted on a request whose answer was lost, or not. Its record is never shown as paid on a guess,
// and stays unconfirmed until the report of a held cash-out's payment settles it.
TEST_F(CashOut, ARecordWithoutAnAnswerIsUnconfirmedUntilTheServerSettlesIt) {
    // The failed request is logged under its path, which is expected in this test.
    AllowError("mainCashDrawAlipay");
    for (const bool acted : {true, false}) {
        SCOPED_TRACE(acted ? "acted" : "did not act");
        Enter([](devserver::Player& player) {
            player.holdCashOuts = true;
            // The passes share one server. Clearing its unpaid cash-outs, and the game's records
            // below, keeps one pass from settling what belongs to the other.
            player.unpaid.clear();
        });
        Records().clear();
        Intercept([acted](const devserver::Call& call, const auto& serve) {
            if (call.path != MessageType::MainCashOutAlipay) return serve();
            // The server's rules run and change its player, but their reply is thrown away for a
            // 500. To the game this looks the same as the pass in which the server did nothing.
            if (acted) (void)serve();
            return devserver::Reply{.status = 500};
        });
        CashOutNormally();
        WaitForNotice("未能确认提现结果");
        Wait(1);
        EXPECT_TRUE(IsOpen(kOffer));
        // No amount was ever received, so the row shows -- and not the amount that the offer
        // promised.
        EXPECT_EQ(NewestRow(), "--未确认");
        // The fault is lifted before the restart. The row must stay unconfirmed even when later
        // replies are sound.
        Intercept({});
        Restart();
        WaitForLevel();
        EXPECT_EQ(NewestRow(), "--未确认");
        // If the server never acted, it has no payment to report, so the record just stays
        // unconfirmed.
        if (!acted) continue;
        Server().EditPlayer([](devserver::Player& player) { player.holdCashOuts = false; });
        ADManager::ShowVideo({});
        // Of play money, which nobody was paid: no banner says that it went out.
        WaitUntil([] { return RecordsOnDisk(CashRecordType::MainCash).back().money == Money::Yuan(1); }, "the report");
        Wait(1);
        EXPECT_FALSE(Shows("WinNotice", "已发放"));
        EXPECT_EQ(NewestRow(), "1.00元未付款");
        // The failed cash-out left the offer open; it is closed so that the next pass opens a new
        // one.
        Ui().Close<WinQuanYi>();
    }
}

// The error decides, whatever else the reply holds: the 0.5 beside it must be neither shown nor
// recorded.
TEST_F(CashOut, ARefusalIsToldAndLeavesNoRecord) {
    Enter();
    ReplyTo(MessageType::MainCashOutAlipay, {.body = R"({"error":1,"money":0.5,"fake":true})"});
    CashOutNormally();
    WaitForWindow("WinTip");
    EXPECT_TRUE(Shows("WinTip", "提现失败"));
    EXPECT_FALSE(IsOpen(kOffer) || IsOpen(kResult));
    EXPECT_TRUE(Records().empty());
    // The record was saved as pending before the request, so a refusal must remove it from the
    // file too, or the next start would list it as unconfirmed.
    EXPECT_TRUE(RecordsOnDisk(CashRecordType::MainCash).empty());
}

// A reply whose amount cannot be taken is no answer: the server may have acted, so nothing is shown as paid, and the
// record stays unconfirmed.
TEST_F(CashOut, AGarbledAmountInTheReplyIsToldAndLeavesTheRecordUnconfirmed) {
    AllowError("mainCashDrawAlipay");
    Enter();
    // A text that is no number, a number beyond the range of a double, two amounts just past ten
    // million on either side, and an amount in words. Each is unusable, yet comes with error 0.
    for (const char* money : {R"("NaN")", "1e400", "10000000.01", "-10000000.01", R"("一元")"}) {
        SCOPED_TRACE(money);
        ReplyTo(MessageType::MainCashOutAlipay,
                {.body = fmt::format(R"({{"error":0,"money":{},"drawSum":9}})", money)});
        CashOutNormally();
        WaitForNotice("未能确认提现结果");
        Wait(3);
        EXPECT_FALSE(IsOpen(kResult));
        // The records of the passes add up, and none may have been settled. all_of holds for an
        // empty list too, so the row read next is what shows that a record exists.
        EXPECT_TRUE(std::ranges::all_of(Records(), &CashLogVO::pending));
        EXPECT_EQ(NewestRow(), "--未确认");
        EXPECT_EQ(Player().Money(), Money::Yuan(50));
        // The reply's drawSum of 9 is readable, but it came with an unusable amount, so the reply
        // is refused as a whole and no part of it is taken over.
        EXPECT_EQ(Player().DrawSum, Money());
    }
}

// The reply both fails the cash-out and reports an outdated version. The version tip is the one to
// keep on screen, since a failure tip in the same window would hide why the game has to be left.
TEST_F(CashOut, AnOutdatedVersionKeepsItsTipOverTheFailureOfTheCashOut) {
    Enter();
    ReplyTo(MessageType::MainCashOutAlipay, {.body = R"({"error":306})"});
    CashOutNormally();
    WaitForWindow("WinTip");
    // Gives a second tip time to arrive and replace the first before the texts are checked.
    Wait(1);
    EXPECT_TRUE(Shows("WinTip", "游戏版本已更新"));
    EXPECT_FALSE(Shows("WinTip", "提现失败"));
    EXPECT_FALSE(IsOpen(kResult));
    EXPECT_TRUE(Records().empty());
    Tap("WinTip", "tmp.tipComp.btn_iknow");
    // The tip's button ends the game through the host, once and not twice.
    EXPECT_EQ(std::ranges::count(host->calls, "Exit"), 1);
}

// Two different guards are tried. The second call follows at once and is refused as too soon.
// After Skip(2) the third is past that interval, but the first reply is still awaited, so it is
// refused as being in progress. One request leaves in all.
TEST_F(CashOut, RefusesAQuickSecondClickAndOneWhileAReplyIsAwaited) {
    Enter();
    CashMediator::Instance().DrawHandle();
    CashMediator::Instance().DrawHandle();
    Driver().Skip(2);
    CashMediator::Instance().DrawHandle();
    WaitForNotice("间隔的时间太短");
    WaitForNotice("正在处理中");
    Wait(1);
    EXPECT_EQ(CashOutRequests(), 1U);
}

// The minimum is checked against the balance and not against the share of it. At 0 the game
// refuses by itself and names 0.01元; at exactly 0.01 the request goes out.
TEST_F(CashOut, TheTipNamesTheMinimumThatIsApplied) {
    Enter();
    std::optional<bool> answer;
    Player().SetMoney(Money());
    CashMediator::Instance().DrawHandle([&](bool paid) { answer = paid; });
    WaitForWindow("WinTip");
    EXPECT_TRUE(Shows("WinTip", "满0.01元"));
    Tap("WinTip", "tmp.tipComp.btn_iknow");
    EXPECT_EQ(answer, false);
    EXPECT_EQ(CashOutRequests(), 0U);

    // This changes the game's own copy of the balance. The server still has its 50 yuan and pays
    // from that, which is why a result appears although 2% of 0.01 rounds to nothing.
    Player().SetMoney(Money::Hundredths(1));
    CashMediator::Instance().DrawHandle([&](bool paid) { answer = paid; });
    WaitForWindow(kResult);
    EXPECT_EQ(answer, true);
}

// Without a bound account the tap on the offer leads to the binding prompt first, and the cash-out
// goes on by itself once the binding succeeds.
TEST_F(CashOut, BindsTheAlipayAccountFirst) {
    Enter([](devserver::Player& player) { player.alipayBound = false; });
    // The host refuses the authorisation, so the binding fails and no cash-out may be asked for.
    host->authorises = false;
    CashOutNormally();
    AgreeToBind();
    WaitForNotice("未能绑定");
    EXPECT_EQ(CashOutRequests(), 0U);

    host->authorises = true;
    Wait(1);
    Tap(kOffer, "NormalCash");
    WaitForWindow("WinLoginWXTips");
    // The agreement given in the first try does not carry over: the box is unticked again, and the
    // login button stays dead until AgreeToBind ticks it.
    EXPECT_EQ(Page("WinLoginWXTips", "Content.txtBtn.c1"), 0);
    EXPECT_FALSE(CanTap("WinLoginWXTips", "Content.wxLogin"));
    AgreeToBind();
    WaitForWindow(kResult);
    EXPECT_TRUE(Server().CurrentPlayer().alipayBound);
}

// The callback stands for what the player wanted to do. It must not run after a failed binding,
// must still be remembered by the retry window, and runs once the second try succeeds.
TEST_F(CashOut, AFailedWeChatBindingCanBeTriedAgain) {
    Enter();
    bool bound = false;
    ReplyTo(MessageType::BindWeiXin, {.body = R"({"error":1})"});
    CashMediator::Instance().DrawCashFilterBindWX([&] { bound = true; });
    AgreeToBind();
    WaitForWindow("WinTipForBindWX");
    EXPECT_FALSE(bound || Player().IsBind);

    // Takes the failing reply away, so that the second try reaches the server's real rules.
    Intercept({});
    Tap("WinTipForBindWX", "content.btn_bindWX");
    AgreeToBind();
    WaitUntilClosed("WinTipForBindWX");
    EXPECT_TRUE(bound && Player().IsBind);
    // The binding also hands the player's name to the server, which must then hold the same one as
    // the game.
    EXPECT_EQ(Server().CurrentPlayer().nickName, HttpNetSetting::Instance().NickName);
}

TEST_F(CashOut, ABindingThatSucceedsSaysSo) {
    Enter([](devserver::Player& player) { player.alipayBound = false; });
    // Both bindings pass the same prompt, so a single set of steps serves them; they differ in the
    // call that starts them and in the notice that confirms them.
    const struct {
        std::function<void(CashMediator::Action)> bind;
        const char* notice;
    } cases[] = {
        {[](CashMediator::Action then) { CashMediator::Instance().DrawCashFilterBindWX(std::move(then)); },
         "微信账号绑定成功"},
        {[](CashMediator::Action then) { CashMediator::Instance().DrawCashFilterBindAlipay(then); },
         "支付宝账号绑定成功"},
    };
    for (const auto& [bind, notice] : cases) {
        bool bound = false;
        bind([&] { bound = true; });
        AgreeToBind();
        WaitForNotice(notice);
        EXPECT_TRUE(bound) << notice;
    }
    EXPECT_TRUE(Player().IsBind && Player().IsBindQuanYiAlipay);
}

// Gives the login's rows of rewards the member rate `rate`, or none when it is empty.
devserver::Interceptor MemberRatesAtLogin(std::string rate) {
    // Both login paths are covered, and other replies pass unchanged. `rate` is captured by value,
    // because the interceptor is used long after this function has returned.
    return [rate](const devserver::Call& call, const auto& serve) {
        devserver::Reply reply = serve();
        if (call.path == MessageType::UserDebugLogin || call.path == MessageType::UserLogin) {
            // The pattern takes the comma before the field along, and the replacement puts it
            // back. So {"Id":1,"VipRateValue":10} becomes {"Id":1,"VipRateValue":37}, or {"Id":1}
            // when `rate` is empty. The field must follow another one in its object, as a comma
            // put before a first field would spoil the JSON.
            const std::regex key(R"(,?"VipRateValue":[-+.eE0-9]+)");
            reply.body = std::regex_replace(reply.body, key, rate.empty() ? "" : R"(,"VipRateValue":)" + rate);
        }
        return reply;
    };
}

// 37% is not the rate the server gives by itself at this level, which is 50%, so the window can
// have it only from the reply. Of 50 yuan it makes 18.50, against 2.50 at the ordinary 5%, and the
// tip names the 16.00 between them.
TEST_F(CashOut, BetweenCashOutsTheMemberRateIsTheServers) {
    Intercept(MemberRatesAtLogin("37"));
    Enter([](devserver::Player& player) { player.level = 16; });
    Tap("GameScene", "CompCashRed");
    WaitForWindow(kOffer);
    EXPECT_EQ(Text(kOffer, "Describe"), "当前已通15关，普通用户按5%提现，\nVIP用户按37%提现");
    EXPECT_EQ(Text(kOffer, "RealMoneyNoVip"), "2.50元");
    EXPECT_EQ(Text(kOffer, "RealMoney"), "18.50元");
    EXPECT_EQ(Text(kOffer, "RewardTip"), "升级本次多提16.00元");
}

TEST_F(CashOut, WithoutTheServersMemberRateNoneIsShown) {
    Intercept(MemberRatesAtLogin(""));
    // The player is a member, so the level screen should show the member's rate. As that is
    // unknown, it shows nothing and does not fall back to the ordinary 5%.
    Enter([](devserver::Player& player) {
        player.level = 16;
        player.member = true;
    });
    EXPECT_EQ(Text("GameScene", "rateComp.Rate"), "");
    Tap("GameScene", "CompCashRed");
    WaitForWindow(kOffer);
    EXPECT_EQ(Text(kOffer, "Describe"), "当前已通15关，普通用户按5%提现");
    EXPECT_EQ(Text(kOffer, "RealMoney"), "");
    EXPECT_EQ(Text(kOffer, "RewardTip"), "");
}

// After level 15 the window still names the rates, but both of its buttons lead to a notice about
// the next cash-out level, with no request and no call to the host.
TEST_F(CashOut, BetweenCashOutsTheWindowOnlyExplains) {
    Enter([](devserver::Player& player) { player.level = 16; });
    EXPECT_EQ(Text("GameScene", "rateComp.Rate"), "5%");
    Tap("GameScene", "CompCashRed");
    WaitForWindow(kOffer);
    EXPECT_EQ(Text(kOffer, "Describe"), "当前已通15关，普通用户按5%提现，\nVIP用户按50%提现");
    Tap(kOffer, "Expand");
    Wait(0.5);
    Shot("cash_rules");
    Tap(kOffer, "NormalCash");
    Tap(kOffer, "Cash");
    WaitForNotice("未达成领取条件,通过第二十关即可提现");
    EXPECT_EQ(CashOutRequests(), 0U);
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(CashOut, TheStageShownIsTheLevelInPlayOrForASubscriptionTheOneJustPassed) {
    Enter();
    // The numbers that the window takes as signType; -1 means that it was opened without an offer.
    constexpr int kNoOffer = -1, kPay = 0, kSign = 1;
    const struct {
        // Levels 4 and 16 each open a new range of rates. At 4 the level in play gives stage 2,
        // while a subscription looks back to level 3 and gives stage 1; at 16 these are 3 and 2.
        int level, signType, stage;
    } cases[] = {{4, kPay, 2}, {4, kSign, 1}, {4, kNoOffer, 2}, {16, kPay, 3}, {16, kSign, 2}, {16, kNoOffer, 3}};
    for (const auto& [level, signType, stage] : cases) {
        Player().SetLevel(level);
        Ui().Show<WinQuanYi>(WinQuanYiContext{Money::Yuan(50), 10, 2, signType});
        WaitForWindow(kOffer);
        const std::string row = fmt::format("level {}, signType {}", level, signType);
        EXPECT_EQ(Find<toolkit::Loader>(kOffer, "LevelImage").Url(), fmt::format("ui://QuanYi/Level_Image_{}", stage))
            << row;
        // Pages count from 0 and stages from 1. The text below names the level passed in each
        // case, whichever stage is shown.
        EXPECT_EQ(Page(kOffer, "RuleExpand.level"), stage - 1) << row;
        EXPECT_TRUE(Text(kOffer, "Describe").starts_with(fmt::format("当前已通{}关", level - 1))) << row;
        Ui().CloseWindow(kOffer, NavigationMode::None);
    }
}

// The level screen, the cash-out window and the rate page give one rate: that of the level just passed, which the
// cash-out window names, and which the server's cash-out applies.
TEST_F(CashOut, EveryScreenGivesTheRateOfTheLevelThatItNamesAsPassed) {
    Enter();
    // The levels lie on both sides of the edges. In level 4 the player has passed 3 and still has
    // 2%; in level 5 he has passed 4 and gets 5%. In level 1 nothing has been passed, and the
    // first range applies.
    const struct {
        int level;
        const char *passed, *rate, *row;
    } cases[] = {{1, "0", "2%", "1关-3关 (当前)"},
                 {4, "3", "2%", "1关-3关 (当前)"},
                 {5, "4", "5%", "4关-15关 (当前)"},
                 {16, "15", "5%", "4关-15关 (当前)"},
                 {17, "16", "10%", "16关-40关 (当前)"}};
    for (const auto& [level, passed, rate, row] : cases) {
        Player().SetLevel(level);
        // One step, so that the level screen takes in the new level before its text is read.
        Step();
        EXPECT_EQ(Text("GameScene", "rateComp.Rate"), rate) << "level " << level;

        Ui().Show<WinQuanYi>(WinQuanYiContext{.currentRedCoin = Money::Yuan(50), .signType = -1});
        WaitForWindow(kOffer);
        EXPECT_TRUE(Text(kOffer, "Describe").starts_with(fmt::format("当前已通{}关，普通用户按{}提现", passed, rate)))
            << Text(kOffer, "Describe");
        Ui().CloseWindow(kOffer, NavigationMode::None);

        Ui().Show<WinCashMain>(WinCashMainData{});
        WaitForWindow("WinCashMain");
        const auto& list = Find<toolkit::List>("WinCashMain", "Content.rateList");
        std::vector<std::string> current;
        for (int index = 0; index < list.ItemCount(); ++index) {
            const std::string item = fmt::format("Content.rateList.[{}]", index);
            // Every marked row is collected, so the comparison also fails when a second range is
            // marked as current.
            if (Page("WinCashMain", item + ".c1") == 1) current.push_back(Text("WinCashMain", item + ".txt1"));
        }
        EXPECT_EQ(current, std::vector<std::string>{row}) << "level " << level;
        Ui().CloseWindow("WinCashMain", NavigationMode::None);
    }
}

// The distance runs from the level in play to the next cash-out level: from 2 to 3 it is 1, from 4
// to 15 it is 11. In level 1 it would be 0, so the text says instead that passing this level is
// enough.
TEST_F(CashOut, TheRatePageSaysInWordsHowFarTheNextCashOutIs) {
    Enter();
    const struct {
        int level;
        const char* text;
    } cases[] = {{1, "通过本关即可提现"}, {2, "距提现关卡还有1关"}, {4, "距提现关卡还有11关"}};
    for (const auto& [level, text] : cases) {
        Player().SetLevel(level);
        Ui().Show<WinCashMain>(WinCashMainData{});
        WaitForWindow("WinCashMain");
        EXPECT_EQ(Text("WinCashMain", "Content.txtHasLevel"), text) << "level " << level;
        Ui().CloseWindow("WinCashMain", NavigationMode::None);
    }
}

// Goes the long way round: closing the page brings up a question, and closing that leads to the
// confirmation. The amount must stay 1.00元 from the page to the result.
TEST_F(CashOut, TheRatePageAsksAndThenPaysWhatItShows) {
    Enter();
    Ui().Show<WinCashMain>(WinCashMainData{.CanDraw = true});
    WaitForWindow("WinCashMain");
    EXPECT_EQ(Text("WinCashMain", "Content.txtCash"), "1.00元");
    Tap("WinCashMain", "Content.btnClose");
    WaitForWindow("WinCashCloseTips");
    Tap("WinCashCloseTips", "g_all.btn_close");

    WaitForWindow("WinCashTip");
    EXPECT_EQ(Text("WinCashTip", "Comp.txtAmount"), "1.00元");
    Tap("WinCashTip", "Comp.Agree");
    WaitForWindow(kResult);
    EXPECT_EQ(Text(kResult, "tmp.t_number"), "1.00元");
    EXPECT_FALSE(IsOpen("WinCashMain"));
}

// The rate page and its confirmation name what the cash-out pays, or that it is unknown; a confirmation of nothing or
// of an unknown amount cannot be given.
TEST_F(CashOut, NoCashOutIsConfirmedWhoseAmountIsZeroOrUnknown) {
    Enter();
    const struct {
        const char* name;
        std::function<void()> change;
        const char *shown, *confirmed, *button;
    } cases[] = {
        {"a member whose rate the server has not named",
         [] {
             Player().SetIsSign(true);
             // Leaves the rows in place but without the member's rate. The ordinary rate is still
             // known and must not be used for a member.
             for (LevelRewardDraw& row : Player().AppleLevelReward) row.VipRateValue.reset();
         },
         "比例未公布，金额未知", "金额未知", "金额未知，不能提现"},
        {"a level without the server's row",
         [] { std::erase_if(Player().AppleLevelReward, [](const LevelRewardDraw& row) { return row.Id == 3; }); },
         "比例未公布，金额未知", "金额未知", "金额未知，不能提现"},
        {"a balance that pays nothing", [] { Player().SetMoney(Money::Hundredths(49)); }, "0.00元", "无可提现金额",
         "金额为零，不能提现"},
    };
    // Copied before the first change. Each pass starts by putting back the rows, the membership
    // and the balance, as the changes would otherwise pile up.
    const std::vector<LevelRewardDraw> rows = Player().AppleLevelReward;
    for (const auto& [name, change, shown, confirmed, button] : cases) {
        SCOPED_TRACE(name);
        Player().AppleLevelReward = rows;
        Player().SetIsSign(false);
        Player().SetMoney(Money::Yuan(50));
        change();
        Ui().Show<WinCashMain>(WinCashMainData{.CanDraw = true});
        WaitForWindow("WinCashMain");
        EXPECT_EQ(Text("WinCashMain", "Content.txtCash"), shown);
        Tap("WinCashMain", "Content.btnGreen");
        WaitForWindow("WinCashTip");
        Shot(std::string("cash_tip_") + confirmed);
        EXPECT_EQ(Text("WinCashTip", "Comp.txtAmount"), confirmed);
        EXPECT_FALSE(Shows("WinCashTip", "0.00元"));
        EXPECT_EQ(Text("WinCashTip", "Comp.Agree.text"), button);
        EXPECT_FALSE(Find("WinCashTip", "Comp.Agree").Enabled());
        // Its handler, reached by any other way than a finger, orders nothing either.
        auto& agree = Find("WinCashTip", "Comp.Agree");
        // Raises the click straight at the button, past the disabled state that stops a tap. The
        // handler has to refuse for itself, and the confirmation stays open.
        toolkit::ClickEvent click{.sender = agree};
        agree.OnClick().Raise(click);
        Wait(2);
        EXPECT_EQ(CashOutRequests(), 0U);
        EXPECT_TRUE(IsOpen("WinCashTip"));
        Tap("WinCashTip", "Comp.Cancel");
        // Cancel closes the page behind the confirmation as well. Waiting for that lets the next
        // pass open it with new figures.
        WaitUntilClosed("WinCashMain");
    }
}

// The cash-out window's free cash-out is not offered for nothing, nor for an amount that no rate of the server names.
TEST_F(CashOut, TheFreeCashOutIsNotOfferedForNothingOrAnUnknownAmount) {
    Enter();
    // Removes the row that the current rate is read from. The first case is not touched by this,
    // as its offer brings its own rate: 2% of 0.20 yuan rounds down to zero. The second has no
    // offer, so the 10 and 2 in its context do not count and the amount is unknown.
    std::erase_if(Player().AppleLevelReward, [](const LevelRewardDraw& row) { return row.Id == CurrentRateLevel(); });
    const struct {
        const char* name;
        WinQuanYiContext offer;
        const char* button;
    } cases[] = {
        {"a balance that pays nothing",
         {Money::Hundredths(20), 10, 2, static_cast<int>(MemberRoute::Sign)},
         "金额为零，不能提现"},
        {"no offer, at a level without the server's rate", {Money::Yuan(50), 10, 2, -1}, "金额未知，不能提现"},
    };
    for (const auto& [name, offer, button] : cases) {
        SCOPED_TRACE(name);
        Ui().Show<WinQuanYi>(offer);
        WaitForWindow(kOffer);
        Wait(1.5);
        EXPECT_EQ(Text(kOffer, "NormalCash.title"), button);
        // A tap on the button must do nothing: no request, and the window stays.
        Tap(kOffer, "NormalCash");
        Wait(2);
        EXPECT_EQ(CashOutRequests(), 0U);
        EXPECT_TRUE(IsOpen(kOffer));
        Ui().Close<WinQuanYi>();
        Wait(1);
    }
}

// A window that tells the player why nothing happens keeps its figures and its choices in sight while it does, also
// when other toasts come at the same time: none covers another, and each is read in its turn.
class ToastBesideTheFigures : public CashFixture, public testing::WithParamInterface<int> {};

TEST_P(ToastBesideTheFigures, CoversNoneOfThem) {
    // Set before Enter, so that the game starts with this height and its windows are laid out for
    // it.
    options.engine.size = {720, static_cast<float>(GetParam())};
    Enter([](devserver::Player& player) { player.level = 5; });
    const struct {
        const char* window;
        std::function<void()> open;
        const char* button;  // Its tap raises the first toast; without it, all are raised at once.
        std::vector<const char*> figures;
    } cases[] = {
        {kOffer,
         [] { Ui().Show<WinQuanYi>(WinQuanYiContext{.currentRedCoin = Money::Yuan(50), .signType = -1}); },
         "NormalCash",
         {"Money", "Describe", "RealMoneyNoVip", "RealMoney", "RewardTip", "NormalCash", "Cash", "Close"}},
        {kOffer,
         [] { Ui().Show<WinQuanYi>(WinQuanYiContext{.currentRedCoin = Money::Yuan(50), .signType = -1}); },
         "Cash",
         {"Money", "Describe", "RealMoneyNoVip", "RealMoney", "RewardTip", "NormalCash", "Cash", "CashRecord"}},
        {kOffer,
         [] {
             Ui().Show<WinQuanYi>(WinQuanYiContext{Money::Yuan(50), 10, 2, static_cast<int>(MemberRoute::Pay)});
         },
         "",
         {"Money", "Describe", "RealMoneyNoVip", "RealMoney", "RewardTip", "NormalCash", "Cash", "Decline",
          "ProtocolSwitch", "VipProtocol", "Terms.price"}},
        {"WinCashMain",
         [] { Ui().Show<WinCashMain>(WinCashMainData{}); },
         "Content.btnGray",
         {"Content.txtMoney", "Content.txtCash", "Content.rateList", "Content.txtHasLevel", "Content.btnGray",
          "Content.btnRecord"}},
    };
    // Gives text and place of each toast that can be seen now. The notice window may have other
    // children, which the cast leaves out, and a toast that has faded to alpha 0 counts as gone.
    const auto shownToasts = [] {
        std::vector<std::pair<std::string, engine::Rect>> toasts;
        const auto& notices = Find<toolkit::Component>("WinNotice");
        for (int i = 0; i < notices.ChildCount(); ++i) {
            const auto* tip = dynamic_cast<const fui_Tips*>(&notices.GetChildAt(i));
            if (tip != nullptr && tip->IsShown() && tip->Alpha() > 0)
                toasts.emplace_back(tip->txtNotice->PlainText(), tip->GlobalBounds());
        }
        return toasts;
    };
    for (const std::size_t count : {1U, 2U, 3U}) {
        for (const auto& [window, open, button, figures] : cases) {
            SCOPED_TRACE(fmt::format("{} {}, {} at once", window, button, count));
            open();
            WaitForWindow(window);
            Wait(2);
            std::vector<std::string> raised;
            std::size_t i = 0;
            // The toast raised by the button counts as the first. With a count of 2 the tap gives
            // one and the loop adds "同时的第2条提示"; with a count of 1 the loop adds none.
            if (*button != '\0') {
                Tap(window, button);
                ++i;
            }
            for (; i < count; ++i) {
                // The number makes each text different, so that each can be looked for among those
                // seen.
                raised.push_back(fmt::format("同时的第{}条提示", i + 1));
                NoticeMgr::Instance().Show(raised.back());
            }
            std::vector<std::string> seen;
            std::size_t mostAtOnce = 0;
            // 720 frames, looked at every 6th. This must outlast three toasts shown in turn, since
            // none may be left at the end; a higher count needs a longer loop.
            for (int frame = 0; frame < 60 * 3 * 4; frame += 6) {
                Step(6);
                if (frame == 24) Shot(fmt::format("toasts_{}_{}{}_{}", GetParam(), window, button, count));
                const auto toasts = shownToasts();
                mostAtOnce = std::max(mostAtOnce, toasts.size());
                for (auto toast = toasts.begin(); toast != toasts.end(); ++toast) {
                    if (std::ranges::find(seen, toast->first) == seen.end()) seen.push_back(toast->first);
                    for (const char* figure : figures) {
                        // The figure's place is read anew at each look, so the check also holds
                        // while window or toast is moving.
                        const engine::Rect shown = Find(window, figure).GlobalBounds();
                        ASSERT_TRUE(toast->second.Intersection(shown).IsEmpty())
                            << "the toast \"" << toast->first << "\" at y " << toast->second.y << " covers " << figure
                            << " at y " << shown.y;
                    }
                    // Begins after the current toast, so each pair is compared once and no toast
                    // with itself.
                    for (auto other = std::next(toast); other != toasts.end(); ++other) {
                        ASSERT_TRUE(toast->second.Intersection(other->second).IsEmpty())
                            << "\"" << toast->first << "\" and \"" << other->first << "\" at y " << toast->second.y
                            << " and " << other->second.y;
                    }
                }
            }
            // Without a toast on screen the overlap checks above would have nothing to compare and
            // would pass.
            EXPECT_GE(mostAtOnce, 1U);
            // A toast that had to wait may not be dropped: each one raised must have been seen at
            // some time.
            for (const std::string& text : raised) EXPECT_NE(std::ranges::find(seen, text), seen.end()) << text;
            EXPECT_TRUE(shownToasts().empty());
            Ui().CloseWindow(window, NavigationMode::None);
            WaitUntilClosed(window);
        }
    }
}

// Both heights go with a width of 720: a shorter and a taller screen, which leave different room
// for the toasts beside the figures.
INSTANTIATE_TEST_SUITE_P(Heights, ToastBesideTheFigures, testing::Values(1280, 1560));

}  // namespace
}  // namespace tessaly
