/*
 * Plays the game through its own windows against a development server in the same process, and
 * checks the board, the requests, the saved file and the server's player record against each
 * other. A test usually enters a level, spoils a reply through Intercept or edits the save or the
 * player, and then waits for a window, a level or a request before it checks. Restart ends one run
 * of the game; the save and the server's player carry over to the next, and many tests rest on
 * that. Conditions that depend on the server are polled, because replies arrive in their own time.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devserver/server.h"
#include "devserver/tariff.h"
#include "driver/game_driver.h"
#include "economy/member/win_quan_yi.h"
#include "framework/events/event_manager.h"
#include "framework/persistence/save_util.h"
#include "game/notice/notice_mgr.h"
#include "game/ports/board_debug_port.h"
#include "game/state/game_mgr.h"
#include "game/util/services.h"
#include "gameplay/rules/map_setting.h"
#include "gtest/gtest.h"
#include "platform/base/file.h"
#include "platform/base/json.h"
#include "platform/base/port.h"
#include "platform/crypto/crypto.h"
#include "platform/engine/geometry.h"
#include "platform/engine/screen.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/progress_bar.h"
#include "platform/toolkit/stage.h"
#include "protocol/message_type.h"
#include "support/level_fixture.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

class Level : public LevelFixture {
protected:
    // Answers the requests to that path with `reply`, for so many times.
    void Replace(std::string path, devserver::Reply reply, int times = 1000) {
        // The count sits behind a shared pointer, so that copies of the handler draw on one
        // number, and it is atomic because the server's thread may run it. fetch_sub returns the
        // value before the step: with times = 2 the calls see 2, 1 and 0, so two get `reply` and
        // the third is served. Other paths do not use up the count. A replaced call never reaches
        // serve(), so the server does not act on it.
        Intercept([path, reply, left = std::make_shared<std::atomic<int>>(times)](const auto& call, const auto& serve) {
            return call.path == path && left->fetch_sub(1) > 0 ? reply : serve();
        });
    }

    void WaitForSettlement() {
        // Any settlement on record ends the wait, an earlier level's too. A test that settles more
        // than once has to compare counts instead.
        WaitUntil([this] { return !Requests(MessageType::PassLevel2).empty(); }, "the settlement");
    }
};

TEST_F(Level, TheGuideClearsOneTripleAndNeverComesBack) {
    WaitForWindow("WinGameGuide");
    Wait(0.5);
    Shot("guide");
    EXPECT_FALSE(CanTap("GameScene", "BtnPropMove"));
    const int tiles = TilesOnGrid();

    FollowGuide();
    EXPECT_FALSE(IsOpen("WinGameGuide"));
    WaitForRest();
    EXPECT_EQ(TilesOnGrid(), tiles - 3);
    EXPECT_EQ(Board().GetSelectedCount(), 0);
    EXPECT_EQ(Requests(MessageType::Answer2).size(), 1u);
    EXPECT_GT(GameMgr::Instance().RemoteData().Money(), Money());
    EXPECT_EQ(std::ranges::count(sounds, "guide"), 1);

    // The first run has reported its triple, so the new start must bring back the board without
    // those three tiles. Had the guide opened again and been closed on the way to the level, it
    // would stand in `dismissed`.
    Restart();
    WaitForLevel(1);
    EXPECT_EQ(TilesOnGrid(), tiles - 3);
    EXPECT_EQ(std::ranges::count(dismissed, "WinGameGuide"), 0);
}

// Every pop-up is left by its own button.
class LevelByTapsAlone : public LevelFixture {
    // Tries the paths in order and taps the first button that can be reached, so a confirming
    // button goes before a closing one. When the window is not open, or none of its buttons can be
    // reached yet, nothing is tapped or recorded. The name is recorded before the tap, and the
    // tests count windows by it.
    void Dismiss(const std::string& window) override {
        toolkit::Component* top = driver::FindOpenWindow(window);
        for (const char* path : {"Comp.Confirm", "Comp.Welfare", "Close", "content.btn_close", "Content.btn_close"}) {
            const toolkit::Element* button = top ? driver::FindElement(*top, path) : nullptr;
            const auto point = button ? driver::ReachablePoint(*button) : std::nullopt;
            if (!point) continue;
            Shot("settlement-" + window);
            dismissed.push_back(window);
            return Driver().Tap(*point);
        }
    }
};

TEST_F(LevelByTapsAlone, TheFirstThreeArePlayedAndSettledInTurn) {
    FollowGuide();
    size_t triples = 0;
    for (int level = 1; level <= 3; ++level) {
        EXPECT_EQ(Text("GameScene", "TextLevel"), "第" + std::to_string(level) + "关");
        // A running total over the levels, since the recorded requests are never reset between
        // them. The triple that the guide cleared is part of level 1's share.
        triples += Game().GetMapData(level)->BlockDataArray.size() / kTriple;
        PlayDownTo(0);
        WaitForLevel(level + 1);
        EXPECT_EQ(Requests(MessageType::Answer2).size(), triples);
    }
    EXPECT_EQ(Requests(MessageType::PassLevel2).size(), 3u);
    EXPECT_EQ(Requests(MessageType::RePlay).size(), 0u);
    EXPECT_EQ(Server().CurrentPlayer().level, 4);
    for (const char* window : {"WinQuanYi", "WinPassLevel", "WinAppleRed", "WinAppleRed2", "WinLevelTurnTable"}) {
        EXPECT_GT(std::ranges::count(dismissed, window), 0) << window;
    }
    EXPECT_EQ(std::ranges::count(dismissed, "WinNewPlayerWelfare"), 2) << "on entering level 2 and after level 3";
    Wait(3);
    // The label has to match the balance that the server holds, not a sum kept by the game. The
    // server counts in hundredths, so 340 becomes 3.4 before it is formatted.
    EXPECT_EQ(Text("GameScene", "CompCashRed.TextCoin"),
              GameMgr::DotFormat(static_cast<double>(Server().CurrentPlayer().money.InHundredths()) / 100) + "元");
}

TEST_F(Level, AnInterruptedGuideGoesOnWhereItStopped) {
    WaitForWindow("WinGameGuide");
    const int tiles = TilesOnGrid();
    // Each pass restarts before its tap, the first one too, so the guide has to come back after no
    // tile, one tile and two tiles taken. The grid then holds one tile less than the pass before,
    // which shows that the earlier taps were saved. Only the third tap completes the triple, and
    // so there is a single report at the end.
    for (int touch = 0; touch < kTriple; ++touch) {
        Restart();
        WaitForWindow("WinGameGuide");
        Driver().Tap(Find("WinGameGuide", "pos").GlobalPosition());
        Step();
        EXPECT_EQ(TilesOnGrid(), tiles - touch - 1);
    }
    EXPECT_FALSE(IsOpen("WinGameGuide"));
    WaitForRest();
    EXPECT_EQ(Requests(MessageType::Answer2).size(), 1u);
}

TEST_F(Level, AnImpossibleSavedBoardIsKeptAsideAndTheLevelIsDealtAgain) {
    AllowError("The saved board is refused");
    AllowError("解析数据失败,数据类型 : RuntimeGameData");
    const std::pair<const char*, std::function<void(Json&)>> damages[] = {
        {"a tile of no type", [](Json& stack) { stack["ItemList"][0]["Type"] = 25; }},
        {"a tower of tiles in one cell",
         [](Json& stack) {
             // The tile is copied first, because the next line replaces the list that it lives in.
             const Json tile = stack["ItemList"][0];
             stack["ItemList"] = Json::array();
             for (int i = 0; i < 10'000; ++i) stack["ItemList"].push_back(tile);
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        EnterLevel(4);
        const int dealt = TilesOnGrid();
        // Six tiles fewer than were dealt, so that a resumed board and a freshly dealt one cannot
        // be mistaken for each other in the count below.
        PlayDownTo(dealt - 6);
        WaitForRest();
        Restart();

        const std::string file = dataDir / "Save/LocalData/GameData.bytes";
        // Clears away the copy that the pass before left behind, which could otherwise stand in
        // for the one this pass expects. Removing a file that is not there is no error.
        std::filesystem::remove(file + ".corrupt");
        Json save = ParseJson(crypto::Base64Decode(ReadFile(file)));
        Json& cells = save["RuntimeGameDta_1"]["blockArray"];
        // Cells may be null in the saved array, and the damage needs one with a stack in it. The
        // assertion below keeps the end iterator from being dereferenced.
        const auto cell = std::ranges::find_if(cells, [](const Json& stack) { return !stack.is_null(); });
        ASSERT_NE(cell, cells.end());
        damage(*cell);
        const std::string damaged = crypto::Base64Encode(save.dump());
        // Written after the restart and before the next wait, so that the new run loads the
        // damaged file and the old one can no longer save over it.
        WriteFile(file, damaged);

        WaitForLevel(4);
        EXPECT_EQ(TilesOnGrid(), dealt);
        EXPECT_EQ(ReadFile(file + ".corrupt"), damaged);
        EXPECT_TRUE(log.Contains("损坏的文件已保留为 " + file + ".corrupt"));
        Restart();
    }
}

// A counter at the top of int's range would overflow at its next step. Each is refused on its own, and the rest of its
// record, the other records and the board are kept.
TEST_F(Level, ASavedCounterPastItsRangeIsRefusedAndTheFileKeptAside) {
    AllowError("解析数据失败,数据类型 : ");
    EnterLevel(2);
    PlayDownTo(TilesOnGrid() - kTriple);
    WaitForRest();
    const int left = TilesOnGrid();
    Restart();

    const std::string file = dataDir / "Save/LocalData/GameData.bytes";
    Json save = ParseJson(crypto::Base64Decode(ReadFile(file)));
    const struct {
        const char *record, *counter;
    } counters[] = {{"GameLocalData", "DailyOnLineTime"},
                    {"GameLocalData", "ForceEliminateRedVideoCount"},
                    {"GameLocalData", "PushSignByVideoCount"},
                    {"QuanYiData", "AccumulationClearCount"},
                    {"QuanYiData", "Level2RedCount"}};
    // All five are spoilt in one file, so one refusal must not hide the next. The loop at the end
    // looks for each counter's name in the log.
    for (const auto& [record, counter] : counters) save[record][counter] = std::numeric_limits<int>::max();
    // A sound value in the same record as three of the refused counters. It has to survive, which
    // shows that the record is not thrown away as a whole.
    save["GameLocalData"]["Guided"] = true;
    const std::string damaged = crypto::Base64Encode(save.dump());
    WriteFile(file, damaged);

    WaitForLevel(2);
    EXPECT_EQ(TilesOnGrid(), left);
    Wait(2);
    // Time passes and one more triple is cleared after loading, so that the counters get the
    // chance to step on from their new values.
    PlayDownTo(left - kTriple);
    WaitForRest();
    EXPECT_LT(GameMgr::Instance().Data().DailyOnLineTime, 60);
    EXPECT_TRUE(GameMgr::Instance().Data().Guided);
    EXPECT_EQ(ReadFile(file + ".corrupt"), damaged);
    for (const auto& [record, counter] : counters) EXPECT_TRUE(log.Contains(counter)) << counter;
}

TEST_F(Level, TheBoardFollowsAResizedScreen) {
    options.engine.size = {720, 1560};
    EnterLevel(40);
    // The level is laid out for a height of 1560 and the screen then shrinks to 1280 under it. The
    // area is read only after two steps, once the layout has had time to follow.
    engine::MainScreen().SetViewport({0, 0, 720, 1280});
    Step(2);
    const engine::Rect area = Find("GameScene", "boardArea").GlobalBounds();
    for (int cell = 0; cell < kCellCount; ++cell) {
        // Reads as an implication: a cell that is not in VisibleDic passes, and one that is must
        // have its position inside the area.
        ASSERT_TRUE(!Board().VisibleDic.Contains(cell) || area.Contains(Game().GetGlobalPos(cell)));
    }
}

TEST_F(Level, SettlementWindowsComeOneAtATimeAndBadEntriesAreSkipped) {
    AllowError("没有该窗口");
    AllowError("is skipped");
    EnterLevel(4);
    // The reply is canned, so the server itself does not count this win. The window lists mix
    // entries that open a window with entries that have none, and the latter must be logged and
    // passed over without stopping the queue.
    Replace(MessageType::PassLevel2,
            {.body = R"({"error":0,"level":5,"gameWinList":[2,5,1,3],"overWinList":[999,2]})"});
    PlayDownTo(0);
    WaitForRest();
    // The baseline for the check further down: the next level may be asked for only after the last
    // window of the queue has been closed.
    const size_t levelRequests = Requests(MessageType::LevelInfo).size();

    WaitForWindow("WinPassLevel");
    EXPECT_FALSE(CanTap("WinPassLevel", "Comp.Confirm"));
    Wait(2);
    EXPECT_FALSE(IsOpen("WinNewPlayerWelfare"));
    Tap("WinPassLevel", "Comp.Confirm");

    WaitForWindow("WinNewPlayerWelfare");
    Wait(2);
    // The button is still out of reach after two seconds and is tapped after a third, so the two
    // waits bracket the moment at which it becomes available.
    EXPECT_FALSE(CanTap("WinNewPlayerWelfare", "Comp.Welfare"));
    Wait(1);
    Tap("WinNewPlayerWelfare", "Comp.Welfare");

    WaitForWindow("WinPassLevel");
    Wait(2);
    EXPECT_EQ(Requests(MessageType::LevelInfo).size(), levelRequests);
    Tap("WinPassLevel", "Comp.Confirm");
    WaitUntil([&] { return Requests(MessageType::LevelInfo).size() > levelRequests; });
    EXPECT_TRUE(log.Contains("没有该窗口:5") && log.Contains("没有该窗口:OTHER"));
}

TEST_F(Level, IsWonEvenWhenItsLastClearReportFails) {
    AllowError();
    EnterLevel(2);
    PlayDownTo(0);
    // Set only once the grid is empty, so the earlier clears have been reported as usual and just
    // the report still to come fails. Set before playing, it would fail every report of the level.
    Replace(MessageType::Answer2, {.status = 500});
    WaitForLevel(3);
    EXPECT_EQ(Requests(MessageType::PassLevel2).size(), 1u);
}

TEST_F(Level, StartsAgainWhenTheServerDoesNotTakeTheWin) {
    AllowError();
    EnterLevel(2);
    Replace(MessageType::PassLevel2, {.status = 500});
    PlayDownTo(0);
    // Without this wait the next one could be met by the level 2 that is still on the screen,
    // before the settlement has even failed.
    WaitForSettlement();
    WaitForLevel(2);
    EXPECT_EQ(Requests(MessageType::RePlay).size(), 1u);
    EXPECT_GT(TilesOnGrid(), 0);
}

// The settlement's reply goes astray after the server has counted the win, or before. The game asks where the player
// stands before it builds a board, and asks a settlement that was counted again, with its id, for its windows.
TEST_F(Level, ASettlementWithoutAnAnswerFollowsTheServersLevel) {
    AllowError();
    using devserver::Reply;
    const struct {
        const char* what;
        bool counted;
        Reply reply;
    } cases[] = {{"dropped", true, {.status = Reply::kDropped}},
                 {"a 500", true, {.status = 500}},
                 {"garbled", true, {.body = R"({"error":0,"level":)"}},
                 {"naming no level", true, {.body = R"({"error":0,"level":0})"}},
                 {"naming a level without a map", true, {.body = R"({"error":0,"level":2147483647})"}},
                 {"dropped before the server saw it", false, {.status = Reply::kDropped}}};
    int level = 4;
    EnterLevel(level);
    for (const auto& [what, counted, reply] : cases) {
        SCOPED_TRACE(what);
        const size_t replays = Requests(MessageType::RePlay).size();
        // Spoils the first settlement of the pass and serves the rest. When `counted` is set the
        // server handles the call and its answer is thrown away; otherwise the server never hears
        // of it.
        Intercept([=, left = std::make_shared<std::atomic<int>>(1)](const auto& call, const auto& serve) {
            if (call.path != MessageType::PassLevel2 || left->fetch_sub(1) <= 0) return serve();
            if (counted) serve();
            return reply;
        });
        const size_t settlements = Requests(MessageType::PassLevel2).size();
        PlayDownTo(0);
        if (counted) {
            WaitForSettlement();
            // The lost settlement and the repeated one make two. The count is taken from before
            // the level was played, since WaitForSettlement returns at once from the second pass
            // on. Five counted cases take the player from level 4 to 9, and the last case, which
            // is not counted, replays 9.
            WaitUntil([&] { return Requests(MessageType::PassLevel2).size() == settlements + 2; }, "the second ask");
            ++level;
        } else {
            WaitUntil([&] { return IsOpen("WinNotice") && Shows("WinNotice", "结算失败，本关重新开始"); }, "the tip");
        }
        WaitForLevel(level);
        EXPECT_EQ(Server().CurrentPlayer().level, level);
        EXPECT_EQ(Text("GameScene", "TextLevel"), fmt::format("第{}关", level));
        EXPECT_EQ(Board().CurLevel, level);
        EXPECT_EQ(TilesOnGrid(), std::ssize(Game().GetMapData(level)->BlockDataArray));
        EXPECT_EQ(Requests(MessageType::RePlay).size(), replays + (counted ? 0 : 1));
    }
}

// Level 3 offers a cash-out. When the settlement's answer is lost, the answer that the server settled is asked for
// again and brings the offer; when that cannot be had either, the player is told that the offer waits, and never that
// they are not eligible.
TEST_F(Level, ALostSettlementOfACashOutLevelKeepsItsOffer) {
    AllowError();
    // With 1 the first answer is lost and the repeated ask gets through; with 1000 each ask of the
    // pass goes unanswered. The server is served before the answer is dropped, so it holds the win
    // and the offer in both passes.
    for (const int spoilt : {1, 1000}) {
        SCOPED_TRACE(spoilt);
        EnterLevel(3);
        Intercept([left = std::make_shared<std::atomic<int>>(spoilt)](const auto& call, const auto& serve) {
            devserver::Reply reply = serve();
            if (call.path != MessageType::PassLevel2 || left->fetch_sub(1) <= 0) return reply;
            return devserver::Reply{.status = devserver::Reply::kDropped};
        });
        PlayDownTo(0);
        if (spoilt == 1) {
            // The windows of the settlement come in turn; those before the offer are closed.
            WaitUntil(
                [this] {
                    for (const std::string& window : Windows()) {
                        if (window != "GameScene" && window != "WinNotice" && window != "WinQuanYi") Dismiss(window);
                    }
                    return IsOpen("WinQuanYi");
                },
                "the offer");
            EXPECT_TRUE(Shows("WinQuanYi", "提现"));
        } else {
            const char* told = "第3关已通过，提现机会已由服务器保留";
            WaitUntil([&] { return IsOpen("WinNotice") && Shows("WinNotice", told); }, told);
            WaitForLevel(4);
            // Opened by hand, because no settlement reply arrived to bring the window.
            Ui().Show<WinQuanYi>();
            WaitForWindow("WinQuanYi");
            Tap("WinQuanYi", "NormalCash");
            WaitUntil([] { return IsOpen("WinNotice") && Shows("WinNotice", "提现机会已由服务器保留"); }, "the word");
            EXPECT_FALSE(Shows("WinNotice", "未达成领取条件"));
        }
        EXPECT_EQ(Server().CurrentPlayer().level, 4);
        EXPECT_TRUE(Server().CurrentPlayer().cashOffer.has_value());
        Intercept({});
        // The server has moved the player to level 4, so the level is set back before the restart
        // for the next pass to play 3 again.
        Server().EditPlayer([](devserver::Player& player) { player.level = 3; });
        Restart();
    }
}

// The login and the level request each name a level that the game has no map for, once.
TEST_F(Level, AReplyNamingALevelWithoutAMapIsNotBelieved) {
    AllowError("there is no level");
    for (const int bad : {0, -1, 41, 2147483647}) {
        SCOPED_TRACE(bad);
        const size_t logins = Requests(MessageType::UserDebugLogin).size();
        const size_t asked = Requests(MessageType::LevelInfo).size();
        // The first login, and then the first request for the level.
        Intercept([bad, spoilt = std::make_shared<std::atomic<int>>(0)](const auto& call, const auto& serve) {
            // `spoilt` works as a stage: at 0 the first login is altered, at 1 the first level
            // request after it, and from 2 on nothing is. Each altered reply costs one repeat,
            // which gives the two logins and two level requests checked below.
            devserver::Reply reply = serve();
            const bool login = call.path == MessageType::UserDebugLogin && *spoilt == 0;
            const bool level = call.path == MessageType::LevelInfo && *spoilt == 1;
            if (!login && !level) return reply;
            ++*spoilt;
            Json json = Json::parse(reply.body);
            json[login ? "tolvarLevel" : "level"] = bad;
            reply.body = json.dump();
            return reply;
        });
        Server().EditPlayer([](devserver::Player& player) { player.level = 4; });
        // The levels that the player took on, from the 0 of a new start.
        std::set<int> levels;
        std::set<std::string> labels;
        WaitUntil([&] {
            // Sampled at each poll, so a bad level that was taken on for a while and then
            // corrected would still be caught in the set.
            if (IsOpen("LoadingScene") || IsOpen("GameScene")) levels.insert(Player().Level());
            if (IsOpen("GameScene")) labels.insert(Text("GameScene", "TextLevel"));
            return IsOpen("GameScene") && Game().Initialized() && Game().CurLevel() == 4;
        });
        EXPECT_EQ(levels, (std::set{0, 4}));
        EXPECT_EQ(labels, std::set<std::string>{"第4关"});
        EXPECT_EQ(Requests(MessageType::UserDebugLogin).size(), logins + 2);
        EXPECT_EQ(Requests(MessageType::LevelInfo).size(), asked + 2);
        EXPECT_TRUE(log.Contains(fmt::format("there is no level {}", bad)));
        Restart();
    }
}

TEST_F(Level, ALevelInfoWithABadCountOfLevelsIsAskedForAgain) {
    AllowError("tolvar/levelinfo Net Error Message : levelCount: ");
    const Json bad[] = {0, -1, 2147483647, 3.5, "4"};
    for (const Json& count : bad) {
        SCOPED_TRACE(count.dump());
        const size_t asked = Requests(MessageType::LevelInfo).size();
        Intercept([count, spoilt = std::make_shared<std::atomic<bool>>(false)](const auto& call, const auto& serve) {
            devserver::Reply reply = serve();
            // exchange returns the old value, so only the first level request is altered. The path
            // is tested first, and other calls therefore leave the flag alone.
            if (call.path != MessageType::LevelInfo || spoilt->exchange(true)) return reply;
            Json json = Json::parse(reply.body);
            json["levelCount"] = count;
            reply.body = json.dump();
            return reply;
        });
        Server().EditPlayer([](devserver::Player& player) { player.level = 4; });
        WaitUntil([&] { return IsOpen("GameScene") && Game().Initialized() && Game().CurLevel() == 4; });
        EXPECT_EQ(Requests(MessageType::LevelInfo).size(), asked + 2);
        EXPECT_TRUE(log.Contains("levelCount: "));
        EXPECT_EQ(Text("GameScene", "TextLevel"), "第4关");
        EXPECT_GT(TilesOnGrid(), 0);
        Restart();
    }
}

TEST_F(Level, ASavedBoardIsResumedOnlyForItsOwnLevel) {
    EnterLevel(2);
    PlayDownTo(TilesOnGrid() - kTriple);
    WaitForRest();
    const int left = TilesOnGrid();
    Restart();
    WaitForLevel(2);
    EXPECT_EQ(TilesOnGrid(), left) << "its own level resumes it";

    // The save still holds level 2's board while the server now names level 40. The board must be
    // dealt in full from map 40 and not resumed.
    Server().EditPlayer([](devserver::Player& player) { player.level = 40; });
    Restart();
    WaitForLevel(40);
    EXPECT_EQ(Text("GameScene", "TextLevel"), "第40关");
    EXPECT_EQ(Board().CurLevel, 40);
    EXPECT_EQ(TilesOnGrid(), std::ssize(Game().GetMapData(40)->BlockDataArray));
}

TEST_F(Level, AFailedRequestIsToldAndRetried) {
    AllowError();
    Replace(MessageType::LevelInfo, {.status = 500}, 2);
    WaitUntil([] { return IsOpen("WinNotice") && Shows("WinNotice", "关卡加载失败"); });
    WaitForWindow("WinGameGuide");
    EXPECT_EQ(Requests(MessageType::LevelInfo).size(), 3u);
}

TEST_F(Level, ALevelThatKeepsFailingIsToldOnceAndStillAskedFor) {
    AllowError();
    Replace(MessageType::LevelInfo, {.status = 500});
    Step();
    // Shared with the subscriber, which may outlive this function's local variables.
    const auto notices = std::make_shared<std::vector<std::string>>();
    Events().Subscribe(EventDefine::NoticeShow, EventDelegate1([notices](const std::any& args) {
                           notices->push_back(std::any_cast<const ShowNoticeData&>(args).Message);
                       }));
    Wait(60);
    EXPECT_EQ(*notices, std::vector<std::string>{"关卡加载失败，正在重试"});
    EXPECT_GE(Requests(MessageType::LevelInfo).size(), 3u);
}

TEST_F(Level, ABoardSavedWithItsLastTileInTheAirIsReportedAndSettled) {
    EnterLevel(2);
    PlayDownTo(0);
    // There is no wait for rest before the restart, so the last tile has left the grid but its
    // triple is not yet reported. The counts below span both runs: each triple once, and one
    // settlement.
    Restart();
    WaitForLevel(3);
    EXPECT_EQ(Requests(MessageType::Answer2).size(), Game().GetMapData(2)->BlockDataArray.size() / kTriple);
    EXPECT_EQ(Requests(MessageType::PassLevel2).size(), 1u);
}

// A kill just after the server has paid a clear, and before its answer arrives: the next start finds the board as the
// server was told of it, and sends the report again with its id, so that no triple is paid twice and none is lost.
TEST_F(Level, AKillAfterTheServerPaidAClearReplaysNoTriple) {
    AllowError("answer2");
    for (const int killedAt : {1, 4}) {
        SCOPED_TRACE(killedAt);
        EnterLevel(2);
        const int clearsBefore = Server().CurrentPlayer().clears;
        const std::string file = SaveUtil::CurrentSaveData() + "/LocalData/GameData.bytes";
        auto onDisk = std::make_shared<std::string>();
        Intercept([=, seen = std::make_shared<std::atomic<int>>(0)](const devserver::Call& call, const auto& serve) {
            if (call.path != MessageType::Answer2 || ++*seen != killedAt) return serve();
            *onDisk = ReadFile(file);  // The server thread reads while the game waits for the answer.
            (void)serve();
            return devserver::Reply{.status = devserver::Reply::kDropped};
        });
        // Goes one triple beyond the report whose answer is lost, two triples for 1 and five for
        // 4, so the game has moved on from the state that was captured.
        PlayDownTo(TilesOnGrid() - kTriple * (killedAt + 1));
        WaitUntil([&] { return !onDisk->empty(); }, "the report");
        Intercept({});
        Restart();
        // Puts back the file as it was when the report went out, over whatever the game saved
        // later. To the next run it looks as if the game had died at that moment. Interception has
        // been lifted by then, so the repeated report gets its answer.
        WriteFile(file, *onDisk);
        WaitForLevel(2);
        PlayDownTo(0);
        WaitForLevel(3);
        const int triples = static_cast<int>(Game().GetMapData(2)->BlockDataArray.size()) / kTriple;
        EXPECT_EQ(Server().CurrentPlayer().clears - clearsBefore, triples);
        Server().EditPlayer([](devserver::Player& player) { player.level = 2; });
        Restart();
    }
}

TEST_F(Level, ABoardSavedWonIsSettledOnce) {
    EnterLevel(2);
    PlayDownTo(0);
    WaitUntil([] { return Game().Passed(); });
    Step(5);
    // Two restarts, one soon after the win and one after the settlement was sent. The count at the
    // end covers all three runs, so a settlement repeated by either restart would show.
    Restart();
    WaitForSettlement();
    Step(5);
    Restart();
    WaitForLevel(3);
    EXPECT_EQ(Requests(MessageType::PassLevel2).size(), 1u);
}

TEST_F(Level, ATileFliesForHalfASecondAndParksInItsSlot) {
    EnterLevel(10);
    FillBar(2);
    const toolkit::Element& tile = *Find<toolkit::Component>("GameScene", "SelectedBox").ChildrenAsDrawn().back();
    // The tile is still in flight after 25 steps and parked after 32, which places the end of its
    // flight between the two.
    Step(25);
    EXPECT_EQ(Board().AnimationCount(), 1);
    Step(7);
    EXPECT_EQ(Board().AnimationCount(), 0);
    EXPECT_EQ(tile.Position(), (engine::Vec2{105, 0}));
    EXPECT_FLOAT_EQ(tile.Scale().x, 0.75F);
}

TEST_F(Level, TheProgressBarShowsOnlyTheServersAmounts) {
    EnterLevel(17);
    const auto look = [](int index) { return Page("GameScene", "redProg.item_" + std::to_string(index) + ".c1"); };
    EXPECT_EQ(Find<toolkit::ProgressBar>("GameScene", "redProg.starProg").Value(), 5.5);
    EXPECT_EQ((std::vector{look(4), look(5), look(6), look(7)}), (std::vector{3, 2, 0, 6}));
    EXPECT_EQ(Text("GameScene", "redProg.item_6.txtMoney"), "3.00元");

    GameRemoteData& player = GameMgr::Instance().RemoteData();
    // The only amount left is 25 hundredths for level 18, shown as 0.25元. The item after it has no
    // amount from the server and must stay blank.
    player.AppleLevelReward = {{.Id = 18, .PassReward = Money::Hundredths(25)}};
    player.SetLevel(18);
    Step(2);
    EXPECT_EQ(Text("GameScene", "redProg.item_6.txtMoney"), "0.25元");
    EXPECT_EQ(Text("GameScene", "redProg.item_7.txtMoney"), "");
    EXPECT_EQ((std::vector{look(5), look(6), look(7)}), (std::vector{3, 7, 0}));
}

TEST_F(Level, AComboIsPraisedFromTheSecondClearAndLapsesAfterFiveSeconds) {
    EnterLevel(4);
    sounds.clear();
    // The first call is silent, and the next three come within five seconds of the one before:
    // good, great, excellent. The pause of 5.1 ends the run, so the fifth call is silent again and
    // the sixth starts over with good.
    for (const double pause : {1.0, 4.0, 4.0, 5.1, 1.0, 1.0}) {
        Game().PlayCombo();
        Wait(pause);
    }
    EXPECT_EQ(sounds, (std::vector<std::string>{"good", "great", "excellent", "good"}));
}

TEST_F(Level, TheInterstitialButtonShowsOnlyWhileItsRewardIsOnOffer) {
    EnterLevel(4);
    WaitUntil([] { return IsShown("GameScene", "ButtonDiamond"); }, "the button", 25);
    const int diamonds = Server().CurrentPlayer().diamonds;
    Tap("GameScene", "ButtonDiamond");
    WaitForWindow("WinInterActionRed");
    Tap("WinInterActionRed", "content.btn_video1");
    Wait(45);
    EXPECT_EQ(Server().CurrentPlayer().diamonds, diamonds + devserver::tariff::kGiftDiamonds);
    EXPECT_FALSE(IsShown("GameScene", "ButtonDiamond"));
}

TEST_F(Level, TheDebugPanelCanPassIt) {
    EnterLevel(4);
    IBoardDebugPort& debug = Port<IBoardDebugPort>::Get();
    EXPECT_EQ(debug.GetBlockTypeNum(), 5);
    debug.QuickPass();
    // The second call must not settle the level again, which the count of one below checks.
    debug.QuickPass();
    WaitForLevel(5);
    EXPECT_EQ(Requests(MessageType::PassLevel2).size(), 1u);
}

TEST_F(Level, ARewardThatTheServerPaidAtOnceIsCountedOnce) {
    EnterLevel(15);
    Game().QuickPass();
    WaitForWindow("WinAppleRed2");
    Wait(1);
    Tap("WinAppleRed2", "content.btn_close");
    // A reward that the game added on top of a balance already including it would leave the
    // player's money above the server's.
    EXPECT_EQ(Player().Money(), Server().CurrentPlayer().money);
}

// The parameter is the height of a screen 720 wide.
class LevelOnScreen : public LevelFixture, public testing::WithParamInterface<int> {};

TEST_P(LevelOnScreen, EveryLitTileOfEveryMapLiesInTheBoardsAreaAndTakesItsTap) {
    options.engine.size = {720, static_cast<float>(GetParam())};
    EnterLevel(4);
    const engine::Rect area = Find("GameScene", "boardArea").GlobalBounds();
    for (int level = 2; level <= 40; ++level) {
        // Starts each map on the game's side alone; the server's player stays at level 4.
        Game().StartGame(level, true);
        WaitForLevel(level);
        Shot("map-" + std::to_string(level) + "-" + std::to_string(GetParam()));
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (!Board().VisibleDic.Contains(cell)) continue;
            const toolkit::Element* hit = toolkit::Stage::Current().HitTest(Game().GetGlobalPos(cell));
            // The tile itself must be the element hit at its position, so anything lying over it
            // fails the test. Its data is checked for a value before the cast, which would throw
            // on an empty one.
            ASSERT_TRUE(hit && hit->Data().has_value() && std::any_cast<int>(hit->Data()) == cell) << "level " << level;
            const engine::Rect tile = hit->GlobalBounds();
            // Two opposite corners are enough, since both rectangles are aligned to the axes.
            ASSERT_TRUE(area.Contains({tile.x, tile.y}) && area.Contains({tile.x + tile.width, tile.y + tile.height}));
            ASSERT_GE(tile.width, 72);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, LevelOnScreen, testing::Values(1280, 1560));

}  // namespace
}  // namespace tessaly
