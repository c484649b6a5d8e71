#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <atomic>
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devserver/server.h"
#include "devserver/tariff.h"
#include "driver/game_driver.h"
#include "framework/events/event_manager.h"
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

namespace tessaly {
namespace {

class Level : public LevelFixture {
protected:
    // Answers the requests to that path with `reply`, for so many times.
    void Replace(std::string path, devserver::Reply reply, int times = 1000) {
        Intercept([path, reply, left = std::make_shared<std::atomic<int>>(times)](const auto& call, const auto& serve) {
            return call.path == path && left->fetch_sub(1) > 0 ? reply : serve();
        });
    }

    void WaitForSettlement() {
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

    Restart();
    WaitForLevel(1);
    EXPECT_EQ(TilesOnGrid(), tiles - 3);
    EXPECT_EQ(std::ranges::count(dismissed, "WinGameGuide"), 0);
}

// Every pop-up is left by its own button.
class LevelByTapsAlone : public LevelFixture {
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
    EXPECT_EQ(Text("GameScene", "CompCashRed.TextCoin"),
              GameMgr::DotFormat(static_cast<double>(Server().CurrentPlayer().money.InHundredths()) / 100) + "元");
}

TEST_F(Level, AnInterruptedGuideGoesOnWhereItStopped) {
    WaitForWindow("WinGameGuide");
    const int tiles = TilesOnGrid();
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
    EnterLevel(4);
    const int dealt = TilesOnGrid();
    PlayDownTo(dealt - 6);
    WaitForRest();
    Restart();

    const std::string file = dataDir / "Save/LocalData/GameData.bytes";
    Json save = ParseJson(crypto::Base64Decode(ReadFile(file)));
    Json& cells = save["RuntimeGameDta_1"]["blockArray"];
    const auto cell = std::ranges::find_if(cells, [](const Json& stack) { return !stack.is_null(); });
    ASSERT_NE(cell, cells.end());
    (*cell)["ItemList"][0]["Type"] = 25;
    const std::string damaged = crypto::Base64Encode(save.dump());
    WriteFile(file, damaged);

    WaitForLevel(4);
    EXPECT_EQ(TilesOnGrid(), dealt);
    EXPECT_EQ(ReadFile(file + ".corrupt"), damaged);
    EXPECT_TRUE(log.Contains("损坏的文件已保留为 " + file + ".corrupt"));
}

TEST_F(Level, TheBoardFollowsAResizedScreen) {
    options.engine.size = {720, 1560};
    EnterLevel(40);
    engine::MainScreen().SetViewport({0, 0, 720, 1280});
    Step(2);
    const engine::Rect area = Find("GameScene", "boardArea").GlobalBounds();
    for (int cell = 0; cell < kCellCount; ++cell) {
        ASSERT_TRUE(!Board().VisibleDic.Contains(cell) || area.Contains(Game().GetGlobalPos(cell)));
    }
}

TEST_F(Level, SettlementWindowsComeOneAtATimeAndBadEntriesAreSkipped) {
    AllowError("没有该窗口");
    AllowError("is skipped");
    EnterLevel(4);
    Replace(MessageType::PassLevel2,
            {.body = R"({"error":0,"level":5,"gameWinList":[2,5,1,3],"overWinList":[999,2]})"});
    PlayDownTo(0);
    WaitForRest();
    const size_t levelRequests = Requests(MessageType::LevelInfo).size();

    WaitForWindow("WinPassLevel");
    EXPECT_FALSE(CanTap("WinPassLevel", "Comp.Confirm"));
    Wait(2);
    EXPECT_FALSE(IsOpen("WinNewPlayerWelfare"));
    Tap("WinPassLevel", "Comp.Confirm");

    WaitForWindow("WinNewPlayerWelfare");
    Wait(2);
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
    Replace(MessageType::Answer2, {.status = 500});
    WaitForLevel(3);
    EXPECT_EQ(Requests(MessageType::PassLevel2).size(), 1u);
}

TEST_F(Level, StartsAgainWhenTheServerDoesNotTakeTheWin) {
    AllowError();
    EnterLevel(2);
    Replace(MessageType::PassLevel2, {.status = 500});
    PlayDownTo(0);
    WaitForSettlement();
    WaitForLevel(2);
    EXPECT_EQ(Requests(MessageType::RePlay).size(), 1u);
    EXPECT_GT(TilesOnGrid(), 0);
}

// The settlement's reply goes astray after the server has counted the win, or before. The game asks where the player
// stands before it builds a board.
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
        Intercept([=, left = std::make_shared<std::atomic<int>>(1)](const auto& call, const auto& serve) {
            if (call.path != MessageType::PassLevel2 || left->fetch_sub(1) <= 0) return serve();
            if (counted) serve();
            return reply;
        });
        PlayDownTo(0);
        const std::string told = counted ? fmt::format("第{}关已通过", level) : "结算失败，本关重新开始";
        WaitUntil([&] { return IsOpen("WinNotice") && Shows("WinNotice", told); }, told);
        if (counted) ++level;
        WaitForLevel(level);
        EXPECT_EQ(Server().CurrentPlayer().level, level);
        EXPECT_EQ(Text("GameScene", "TextLevel"), fmt::format("第{}关", level));
        EXPECT_EQ(Board().CurLevel, level);
        EXPECT_EQ(TilesOnGrid(), std::ssize(Game().GetMapData(level)->BlockDataArray));
        EXPECT_EQ(Requests(MessageType::RePlay).size(), replays + (counted ? 0 : 1));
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

TEST_F(Level, ASavedBoardIsResumedOnlyForItsOwnLevel) {
    EnterLevel(2);
    PlayDownTo(TilesOnGrid() - kTriple);
    WaitForRest();
    const int left = TilesOnGrid();
    Restart();
    WaitForLevel(2);
    EXPECT_EQ(TilesOnGrid(), left) << "its own level resumes it";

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
    Restart();
    WaitForLevel(3);
    EXPECT_EQ(Requests(MessageType::Answer2).size(), Game().GetMapData(2)->BlockDataArray.size() / kTriple);
    EXPECT_EQ(Requests(MessageType::PassLevel2).size(), 1u);
}

TEST_F(Level, ABoardSavedWonIsSettledOnce) {
    EnterLevel(2);
    PlayDownTo(0);
    WaitUntil([] { return Game().Passed(); });
    Step(5);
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
    EXPECT_EQ(Text("GameScene", "redProg.item_6.txtMoney"), "3元");

    GameRemoteData& player = GameMgr::Instance().RemoteData();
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
    EXPECT_EQ(Player().Money(), Server().CurrentPlayer().money);
}

class LevelOnScreen : public LevelFixture, public testing::WithParamInterface<int> {};

TEST_P(LevelOnScreen, EveryLitTileOfEveryMapLiesInTheBoardsAreaAndTakesItsTap) {
    options.engine.size = {720, static_cast<float>(GetParam())};
    EnterLevel(4);
    const engine::Rect area = Find("GameScene", "boardArea").GlobalBounds();
    for (int level = 2; level <= 40; ++level) {
        Game().StartGame(level, true);
        WaitForLevel(level);
        Shot("map-" + std::to_string(level) + "-" + std::to_string(GetParam()));
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (!Board().VisibleDic.Contains(cell)) continue;
            const toolkit::Element* hit = toolkit::Stage::Current().HitTest(Game().GetGlobalPos(cell));
            ASSERT_TRUE(hit && hit->Data().has_value() && std::any_cast<int>(hit->Data()) == cell) << "level " << level;
            const engine::Rect tile = hit->GlobalBounds();
            ASSERT_TRUE(area.Contains({tile.x, tile.y}) && area.Contains({tile.x + tile.width, tile.y + tile.height}));
            ASSERT_GE(tile.width, 72);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, LevelOnScreen, testing::Values(1280, 1560));

}  // namespace
}  // namespace tessaly
