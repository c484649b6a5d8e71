/*
 * Drives the client side of the game's requests against a loopback server and checks the bytes
 * sent, the status and record each reply yields, and what is logged, toasted or shown as a tip.
 * Most tests store a canned reply for a path, send through Net or its manager, run frames with
 * Settle() so that the callback can fire, and then compare the result with the log and with the
 * requests the server recorded. Answer() scrambles its JSON with the login key, so a reply that
 * must be empty, broken or not scrambled goes through AnswerRaw(). The server address and the
 * timeout sit in a shared HttpNetSetting, and a test that changes them does so before it sends.
 */
#include "game/net/net.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/net/net_result.h"
#include "game/net/http_net_manager.h"
#include "game/net/http_net_setting.h"
#include "game/net/net_receive_data_collector.h"
#include "game/net/reply_keys.h"
#include "game/net/server_heart_beat_mgr.h"
#include "game/notice/win_tip.h"
#include "game/services_fixture.h"
#include "game/util/services.h"
#include "platform/base/record.h"
#include "platform/http/client.h"
#include "protocol/base_net_receive_data.h"
#include "protocol/cash_replies.h"
#include "protocol/edcode_string.h"
#include "protocol/level_replies.h"
#include "protocol/message_type.h"
#include "protocol/requests.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

using LevelResult = NetResult<LevelInfoNetReceiveData>;
constexpr const char* kPath = MessageType::LevelInfo;

class GameServerClient : public ServicesFixture {
protected:
    // Every result that one request's callback gets.
    std::vector<LevelResult> Ask() {
        // The callback writes to this local by reference, so the answer has to come within
        // Settle(). Returning the whole vector lets a test see a callback that never ran or ran
        // twice, which a single result would hide.
        std::vector<LevelResult> results;
        Net::Send<LevelInfoNetReceiveData>(kPath, [&](const LevelResult& result) { results.push_back(result); });
        Settle();
        return results;
    }

    static bool IsPublished(const LevelResult& result) {
        // Compares pointers, not contents: the store must hold the very record that the callback
        // got. The null check comes first because a store that has nothing for the key also gives
        // null, and two nulls would pass as published.
        return result.Data && DataStore().GetObserverData(ReplyKey::LevelInfo) == result.Data;
    }
};

TEST_F(GameServerClient, SendsFormPairsOrOneScrambledTextWithEveryValueEncoded) {
    LogIn(R"("nowTime":1700000000000)");
    HttpNetSetting& setting = HttpNetSetting::Instance();
    setting.OpenID = "a&b c";
    setting.GameID = 7;
    setting.MarketingPlatform = "店";
    // Both requests below are expected to carry this one reading of the clock. Only
    // http::WaitUntilIdle() stands between them, not Settle() or Wait(), so no frames are run in
    // the meantime.
    const std::string now = std::to_string(GameMgr::Instance().NowTime());

    // The last argument, false, asks for plain form pairs instead of one scrambled text. Each
    // value is encoded on its own: "k+/=" turns into k%2B%2F%3D, the space in "u&1 2" into a plus
    // sign, and the bool is written False with a capital.
    Net::Manager().SendObjectAsync("plain", RequestUserLoginData{"k+/=", "u&1 2", false}, {}, false);
    http::WaitUntilIdle();
    const std::string firstId = server.Requests().back().query.at("requestId");
    EXPECT_TRUE(std::regex_match(firstId, std::regex("[0-9a-f]{32}"))) << firstId;
    EXPECT_EQ(server.Requests().back().target,
              "/plain?token=k%2B%2F%3D&tavoUserId=u%261+2&isdebug=False&requestId=" + firstId +
                  "&openId=a%26b+c&gameId=7&marketingPlatform=%E5%BA%97&timeStramp=" + now);

    Net::Post("scrambled", RequestMatchClearData{3});
    http::WaitUntilIdle();
    const auto request = server.Requests().back();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, "");
    // In the scrambled form openId and gameId stand twice: inside parm with the rest, and once
    // more in clear at the end of the address. The body of the POST stays empty.
    EXPECT_TRUE(request.target.ends_with("&openId=a%26b+c&gameId=7")) << request.target;
    const std::string json = EDcodeString::DecodeString(request.query.at("parm"), kLoginKey);
    std::smatch id;
    ASSERT_TRUE(std::regex_search(json, id, std::regex(R"re("requestId":"([0-9a-f]{32})")re"))) << json;
    EXPECT_NE(id[1], firstId) << "each request has an id of its own";
    EXPECT_EQ(json, R"({"type":3,"requestId":")" + id[1].str() +
                        R"(","openId":"a&b c","gameId":7,"marketingPlatform":"店","timeStramp":)" + now + "}");

    // A request sent again on purpose carries the id of the first.
    Net::Post("again", RequestOnceData{"0123456789abcdef0123456789abcdef"});
    http::WaitUntilIdle();
    // An id that the body brings along takes the place of a new one. The JSON goes straight from
    // it to openId, so no second requestId is added.
    EXPECT_TRUE(EDcodeString::DecodeString(server.Requests().back().query.at("parm"), kLoginKey)
                    .starts_with(R"({"requestId":"0123456789abcdef0123456789abcdef","openId")"));
}

TEST_F(GameServerClient, EachKindOfReplyHasItsStatusItsRecordAndItsLogLine) {
    const auto scrambled = [](std::string_view json) { return EDcodeString::EncodeString(json, kLoginKey); };
    // `status` is the one the result reports, not the one of the HTTP reply. With HTTP 200, an
    // error of -2 gives 204 with a record that is not published, an empty body gives 204 with no
    // record, and JSON that cannot be read gives 417. An error of 9 is published with status 200
    // and still is no success, so the three flags have to be checked apart.
    const struct {
        LoopbackServer::Reply reply;
        int status;
        bool record, published, success;
        std::string logged;
    } cases[] = {
        {{200, scrambled(R"({"level":4,"levelCount":40,"unknown":1})")}, 200, true, true, true, "DecryptMessage->"},
        {{200, scrambled(R"({"error":9})")}, 200, true, true, false, "DecryptMessage->"},
        {{200, scrambled(R"({"error":-2})")}, 204, true, false, false, "DecryptMessage->"},
        {{404, "gone"}, 404, false, false, false, " Send Message Failed , Status Code : NotFound"},
        {{200, ""}, 204, false, false, false, "receive->tolvar/levelinfo数据为空"},
        {{200, scrambled("null")}, 417, false, false, false, " Net Error Message : "},
        {{200, scrambled("{")}, 417, false, false, false, " Net Error Message : "},
        {{200, scrambled(R"({"level":"four"})")}, 417, false, false, false, " Net Error Message : "},
    };
    for (const auto& [reply, status, record, published, success, logged] : cases) {
        SCOPED_TRACE(reply.body);
        log.Clear();
        AnswerRaw(kPath, reply);
        // Three outcomes are told apart: empty if the callback never ran, false if it ran with
        // null, true if it got a record. Comparing it with `success` therefore also fails when the
        // callback is missing.
        std::optional<bool> accepted;
        Net::Request<LevelInfoNetReceiveData>(kPath, [&](const auto* data) { accepted = data != nullptr; });
        Settle();

        const auto results = Ask();
        ASSERT_EQ(results.size(), 1U);
        EXPECT_EQ(results[0].Status, status);
        EXPECT_EQ(results[0].Data != nullptr, record);
        EXPECT_EQ(IsPublished(results[0]), published);
        EXPECT_EQ(accepted, success);
        EXPECT_TRUE(log.Contains(logged));
        // Even the three replies that end in 417 open no dialog, unlike the body "<html>" that a
        // later test sends.
        EXPECT_EQ(TipText(), "");
    }
}

TEST_F(GameServerClient, AReportWithoutAReplyRecordGetsItsStatus) {
    std::vector<int> statuses;
    const auto report = [&] {
        Net::Manager().SendObjectAsync(kPath, nullptr, [&](int status) { statuses.push_back(status); });
        Settle();
    };
    report();
    AnswerRaw(kPath, {500});
    report();
    // Nothing listens on this port, so no HTTP status exists to hand on. The failed connection is
    // reported as 417, both to a callback that takes only a status and to one that takes a record.
    HttpNetSetting::Instance().ServerUrl = LoopbackServer::UrlOf(LoopbackServer::ClosedPort()) + "/";
    report();
    // The first 200 comes from the fixture's default reply, {"error":0}, as no answer was set for
    // the path yet.
    EXPECT_EQ(statuses, (std::vector{200, 500, 417}));
    EXPECT_EQ(Ask().at(0).Status, 417);
}

TEST_F(GameServerClient, FramesRunWhileTheServerIsSilentAndARequestTimesOut) {
    std::promise<void> release;
    // The handler holds each request until `release` is set, so the server accepts it and says
    // nothing. The future is shared because both requests below wait on the one promise.
    const LoopbackServer silent([hold = release.get_future().share()](const auto&) {
        hold.wait();
        return LoopbackServer::Reply{};
    });
    EXPECT_EQ(HttpNetSetting::Instance().Timeout, std::chrono::seconds(5));
    HttpNetSetting::Instance().ServerUrl = silent.Url() + "/";
    std::optional<int> status;
    const auto askWithin = [&](std::chrono::milliseconds timeout) {
        HttpNetSetting::Instance().Timeout = timeout;
        // The timeout is set before the client is built, so the new client has it whether it reads
        // the setting when it is made or when it sends.
        UseClient(std::make_unique<HttpNetManager>());
        status.reset();
        Net::Send<LevelInfoNetReceiveData>(kPath, [&](const LevelResult& result) { status = result.Status; });
    };

    askWithin(std::chrono::milliseconds(200));
    // Settle() runs only six frames, 0.1 s of game time, yet it outlasts a timeout of 200 ms,
    // because it lets the open request finish, here by timing out, before it steps.
    Settle();
    EXPECT_EQ(status, 417);
    EXPECT_TRUE(log.Contains("tolvar/levelinfo Net Error Message : "));

    askWithin(std::chrono::minutes(1));
    // Step() does not wait for open requests, which Wait() would do. That the status is still
    // empty after 120 frames shows that the frames ran while the request was held.
    Step(120);
    EXPECT_EQ(status, std::nullopt);
    release.set_value();
    Settle();
    // The reply that is let go at last has an empty body, which counts as 204, the same as any
    // empty reply with HTTP 200.
    EXPECT_EQ(status, 204);
}

TEST_F(GameServerClient, ALostKeyOrAnOldVersionAsksForARestartAndClosingTheTipQuits) {
    // Two different causes lead to the same restart dialog, each with its own text. A body that is
    // not scrambled text is a failed reply, 417 and unpublished. An error of 306 is read normally,
    // so its record has status 200 and is published.
    const struct {
        std::string body;
        int status;
        std::string tip;
    } cases[] = {
        {"<html>", 417, "已经和服务器断开连接,请重启游戏后继续游戏"},
        {EDcodeString::EncodeString(R"({"error":306})", kLoginKey), 200,
         "为了您更好的体验,游戏版本已更新,请重启游戏后继续游戏"},
    };
    for (const auto& [body, status, tip] : cases) {
        // Drops the calls of the round before, whose last one is "Exit", so that the comparison
        // below sees only this round's toast.
        host->calls.clear();
        // An ordinary tip is already open when the reply comes. The restart text must replace it
        // rather than wait behind it or be lost.
        Ui().Show<WinTip>(WinTipData{"a lesser matter"});
        AnswerRaw(kPath, {200, body});
        const auto result = Ask().at(0);
        EXPECT_EQ(result.Status, status);
        EXPECT_EQ(IsPublished(result), status == 200);
        EXPECT_EQ(TipText(), tip);
        EXPECT_EQ(host->calls, Texts{"Toast " + tip});
        Ui().Close<WinTip>();
        EXPECT_EQ(host->calls.back(), "Exit");
    }
}

TEST_F(GameServerClient, AReplyThatCameButCannotBeUsedIsToldApartFromOneLost) {
    const auto scrambled = [](std::string_view json) { return EDcodeString::EncodeString(json, kLoginKey); };
    // A reply is unusable if it arrived with content that could not be turned into a record. An
    // HTTP error and an empty body are not: there the status says enough. The last case is 2 << 20
    // = 2,097,152 characters long, which is over the size the client accepts.
    const struct {
        LoopbackServer::Reply reply;
        bool unusable;
    } cases[] = {
        {{200, scrambled(R"({"level":4,"levelCount":40})")}, false},
        {{500}, false},
        {{200, ""}, false},
        {{200, scrambled("{")}, true},
        {{200, scrambled(R"({"level":"four"})")}, true},
        {{200, scrambled("null")}, true},
        {{200, std::string(2 << 20, 'x')}, true},
    };
    for (const auto& [reply, unusable] : cases) {
        // Only the first 40 characters go into the trace, as the last body would fill the output
        // with two million.
        SCOPED_TRACE(reply.body.substr(0, 40));
        AnswerRaw(kPath, reply);
        const auto results = Ask();
        ASSERT_EQ(results.size(), 1U);
        EXPECT_EQ(results[0].Unusable, unusable);
    }
    EXPECT_TRUE(log.Contains("tolvar/levelinfo Net Error Message : the reply is larger than"));
}

TEST_F(GameServerClient, TheLogShowsTheHeadOfALongReply) {
    std::string numbers = "1";
    // Gives a "1" and 100,000 times ",1", so the array alone is 200,001 characters long. The reply
    // must still be read in full, with only its log line cut short.
    for (int i = 0; i < 100'000; ++i) numbers += ",1";
    Answer(kPath, R"({"level":4,"levelCount":40,"pad":[)" + numbers + "]}");
    EXPECT_EQ(Ask().at(0).Status, 200);
    EXPECT_TRUE(log.Contains("DecryptMessage->"));
    // Looks at every line, not just the one with DecryptMessage, so that no other message can
    // carry the long text either.
    for (const std::string& line : log.Lines()) EXPECT_LT(line.size(), 4096U) << line.substr(0, 80);
}

TEST_F(GameServerClient, AnOutageIsToldOnceAfterTheLoginAndAgainOnlyAfterAReplyIsRead) {
    const auto scrambled = [](std::string_view json) { return EDcodeString::EncodeString(json, kLoginKey); };
    AnswerRaw(kPath, {500});
    Ask();
    EXPECT_EQ(Toasts(), Texts{}) << "before the login, the loading screen speaks of it";

    LogIn(R"("nowTime":1700000000000)");
    // Four failures of different kinds, an HTTP error, broken JSON, an empty body and an HTTP
    // error again, make one outage and therefore one toast.
    for (const auto& reply : {LoopbackServer::Reply{500}, {200, scrambled("{")}, {200, ""}, {500}}) {
        AnswerRaw(kPath, reply);
        Ask();
    }
    EXPECT_EQ(Toasts(), Texts{"网络异常，正在重试"});
    // The toast has to be gone before the next failure. Otherwise the empty list expected below
    // could not tell a new toast from the old one.
    Wait(3);
    EXPECT_EQ(Toasts(), Texts{});

    AnswerRaw(kPath, {500});
    Ask();
    EXPECT_EQ(Toasts(), Texts{}) << "the same outage";
    // One reply that is read ends the outage. The next failure may speak again, and the second of
    // the two that follow is silent once more.
    Answer(kPath, R"({"level":4,"levelCount":40})");
    Ask();
    AnswerRaw(kPath, {200, scrambled("[")});
    Ask();
    Ask();
    EXPECT_EQ(Toasts(), Texts{"网络异常，正在重试"});
}

TEST_F(GameServerClient, OnlyTheSamePathInTheSameTickIsDropped) {
    Net::Request<MatchClearReceiveData>(MessageType::Answer2, RequestMatchClearData{1});
    Net::Request<MatchClearReceiveData>(MessageType::Answer2, RequestMatchClearData{1});
    EXPECT_EQ(Sent(MessageType::Answer2).size(), 2U) << "two clears in one stepped frame";

    // The tick now comes from a function that stands at 77, so every request from here on falls in
    // the same tick and the path alone decides what is dropped.
    UseClient(std::make_unique<HttpNetManager>([] { return 77; }));
    EXPECT_EQ(Ask().size(), 1U);
    const auto dropped = Ask();
    ASSERT_EQ(dropped.size(), 1U) << "a request that is not sent still answers its caller";
    EXPECT_TRUE(dropped.front().NeverSent());
    EXPECT_FALSE(dropped.front().Data);
    std::vector<int> statuses;
    Net::Manager().SendObjectAsync(kPath, RequestEmptyData{}, [&](int status) { statuses.push_back(status); });
    Settle();
    EXPECT_EQ(statuses, std::vector{NetStatus::kNotSent});
    Net::Post(kPath, RequestEmptyData{});
    Net::Post("other", RequestEmptyData{});
    EXPECT_EQ(Sent(kPath).size(), 1U);
    EXPECT_EQ(Sent("other").size(), 1U);
    // Three requests are dropped: the second Ask(), the SendObjectAsync() and the Post() to the
    // same path. The one to "other" is the first on its path and goes out.
    EXPECT_EQ(log.Count("拦截tolvar/levelinfo,Tick:77"), 3);
}

TEST_F(GameServerClient, ABodyThatIsNoObjectFailsAtOnceAndIsNotSent) {
    std::vector<int> statuses;
    // A vector becomes a JSON array, which has no place for the request id and the four keys. The
    // statuses differ by call: 0 for the one that takes only a status, 417 for the one that takes
    // a record.
    Net::Manager().SendObjectAsync(kPath, std::vector{1}, [&](int status) { statuses.push_back(status); });
    Net::Manager().SendObjectReceiveAsync<LevelInfoNetReceiveData>(
        kPath, RawJson{"{"}, [&](const LevelResult& result) { statuses.push_back(result.Status); });
    // No frame has run since the two calls, so both callbacks must have been called before the
    // calls returned.
    EXPECT_EQ(statuses, (std::vector{0, 417}));
    EXPECT_EQ(log.Count(" Json Parse Error Message : "), 2);
    EXPECT_EQ(Sent(kPath), Texts{});
}

TEST_F(GameServerClient, AnObserverThatThrowsEndsOnlyItsOwnDelivery) {
    DataStore().Subscribe(ReplyKey::LevelInfo, [](auto&) { throw std::runtime_error("broken"); });
    Answer(kPath, R"({"level":1,"levelCount":40})");
    bool otherArrived = false;
    // Sent before Ask() and delivered while Ask() settles, so it shares those frames with the
    // reply whose observer throws.
    Net::Request<BaseNetReceiveData>("other", [&](const auto*) { otherArrived = true; });
    // The record is published before the request's own callback is called. The exception leaves
    // that delivery at the observer, and the callback never runs.
    EXPECT_TRUE(Ask().empty());
    EXPECT_TRUE(otherArrived);
    EXPECT_TRUE(log.Contains("NetManager Action Error Message : broken , Track : "));
}

TEST_F(GameServerClient, TheLogHoldsNoSecretInAnyForm) {
    HttpNetSetting::Instance().OpenID = "SECRET-device";
    LogIn(R"("redCoin":1.5)");
    Answer(MessageType::GetPayInfo, R"({"PayInfo":"SECRET-order","more":[{"deep":"SECRET-deep"}]})");
    // The closing brace is left out on purpose: parsing fails, and the error message that is
    // logged must not quote the value it stopped at.
    Answer(kPath, R"({"level":"SECRET-value")");
    Net::Request<PayInfoReceiveData>(MessageType::GetPayInfo, RequestBindAlipayData{"SECRET-code"});
    EXPECT_EQ(Ask().at(0).Status, 417);

    const auto login = DataStore().GetObserverData(ReplyKey::UserLogin);
    // Covers the device id, the order, a value nested in an array, the key itself and its
    // encrypted form. "parm=" stands for the scrambled body inside a logged address.
    for (const auto& secret : Texts{"SECRET", kLoginKey, login->sk, "parm="})
        EXPECT_FALSE(log.Contains(secret)) << secret;
    // Ordinary values are still logged, so a log that simply left out whole replies would fail
    // here.
    EXPECT_TRUE(log.Contains(R"("redCoin":1.5)"));
}

TEST_F(GameServerClient, AGeneralMessageGivesTheTextOrNothing) {
    AnswerRaw("page", {200, "text"});
    AnswerRaw("missing", {404, "text"});
    Texts texts;
    for (const auto& [path, method] :
         {std::pair{"/page", "GET"}, {"/missing", "GET"}, {"/page", "PUT"}, {"/page", "POST"}}) {
        // SendMessage() takes a full address, unlike the other calls, which put the path behind
        // ServerUrl.
        Net::Manager().SendMessage(
            server.Url() + path, "content", [&](const auto& text) { texts.push_back(text); }, method, "text/plain");
        Settle();
    }
    // Four calls leave three texts. The 404 gives an empty one, not the body that came with it,
    // and the two calls that are not GET give one text between them.
    EXPECT_EQ(texts, (Texts{"text", "", "text"}));
    EXPECT_EQ(server.Requests().back().body, "content");
    EXPECT_EQ(log.Count("Send Message Failed Method = GET"), 1);
}

TEST_F(GameServerClient, TheHeartbeatHasOneTimerHoweverOftenItIsStarted) {
    Answer(MessageType::HeartBeat, R"({"taskRedPoint":true})");
    ServerHeartBeatMgr& heart = ServerHeartBeatMgr::Instance();
    EXPECT_EQ(heart.GetData(), nullptr);
    heart.Init();
    heart.Init();
    Wait(29);
    // Two beats have gone out by second 29 and four by second 61. A second timer running beside
    // the first would make the count grow faster than that.
    EXPECT_EQ(Sent(MessageType::HeartBeat).size(), 2U);
    Wait(32);
    EXPECT_EQ(Sent(MessageType::HeartBeat).size(), 4U);
    EXPECT_TRUE(heart.GetData()->taskRedPoint);
}

// Declares MsgType, which is what lets the collector find a record by its path.
// HomeInfoReceiveData is collected next to it as the record without an entry.
struct NamedReply : BaseNetReceiveData {
    static constexpr const char* MsgType = "named";
};

TEST(NetReceiveDataCollector, KnowsOnlyTheRecordsThatNameTheirPath) {
    NetReceiveDataCollector collector;
    collector.Collect<HomeInfoReceiveData, NamedReply>();
    EXPECT_EQ(collector.GetType(MessageType::Home), nullptr);
    ASSERT_NE(collector.GetType("named"), nullptr);
    // The entry carries a parse function, and what it returns gives access to the `error` that
    // every reply shares.
    EXPECT_EQ(collector.GetType("named")->parse(R"({"error":3})")->error, 3);
}

}  // namespace
}  // namespace tessaly
