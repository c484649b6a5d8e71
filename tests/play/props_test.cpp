/*
 * Plays level 10 through its real windows and buttons against a development server, and checks
 * what the props, box unlocks and revives do to the board, the bar, the counters and the server's
 * stock. Enter puts a stock on the server and then opens the level; Use and Lose bring the board
 * to the state that a test needs. Results are read from the board, from window texts and from the
 * list of requests sent so far. Replies are replaced where a refusal or a lost answer is wanted.
 * Most steps wait for the board to come to rest first, as counts read in the middle of a flight
 * would be unsettled.
 */
#include "gameplay/rules/props.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "bot/sight.h"
#include "devserver/player.h"
#include "devserver/server.h"
#include "devserver/tariff.h"
#include "game/state/game_mgr.h"
#include "gameplay/props/prop_shop.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/moves.h"
#include "gameplay/rules/runtime_game_data.h"
#include "gameplay/rules/soundness.h"
#include "platform/base/file.h"
#include "platform/base/random.h"
#include "platform/toolkit/component.h"
#include "protocol/message_type.h"
#include "support/level_fixture.h"

namespace tessaly {
namespace {

// Indexed by the prop constants that tests pass to Use, so the order has to match theirs. The
// random play picks with roll % 3 and relies on there being three entries.
constexpr const char* kButtons[] = {"BtnPropMove", "BtnPropClear", "BtnPropRefresh"};

class Props : public LevelFixture {
protected:
    // The figures of held follow the order of kButtons: {0, 2, 0, 0} is two clears and nothing
    // else. The player is edited before the level is entered, so the board starts with this stock.
    void Enter(devserver::tariff::PerProp held, int diamonds = 0) {
        Server().EditPlayer([=](devserver::Player& player) {
            player.props = held;
            player.diamonds = diamonds;
        });
        EnterLevel(10);
    }

    // The five steps let the tap begin its effect. Without them the second wait could find the
    // board still at rest from before and return too early.
    void Use(int index) {
        WaitForRest();
        Tap("GameScene", kButtons[index]);
        Step(5);
        WaitForRest();
    }

    // Needs a revive still on offer, because it waits for the revive window. Once both are used, a
    // full bar restarts the level instead, and a test has to call FillBar itself.
    void Lose() {
        FillBar(MapSetting::selectedAreaLength);
        WaitForWindow("WinGameReLife");
    }

    // Waits for exactly one replay since the test began, so it suits only a test's first replay. A
    // fresh board has all blocks of the map on the grid and an empty bar.
    void ExpectNewBoard() {
        WaitUntil([this] { return Requests(MessageType::RePlay).size() == 1; }, "the replay");
        WaitForLevel(10);
        EXPECT_EQ(TilesOnGrid(), std::ssize(Game().GetMapData(10)->BlockDataArray));
        EXPECT_EQ(Board().GetSelectedCount(), 0);
    }

    // The request is answered without calling serve, so the server's own state stays as it was.
    // The path is captured by value because the handler outlives this call.
    void Refuse(std::string path) {
        AllowError();
        Intercept([path](const auto& call, const auto& serve) {
            return call.path == path ? devserver::Reply{.body = R"({"error":1})"} : serve();
        });
    }

    static bool IsLocked(int pos) { return Board().JewelryBoxData.GetBoxByPos(pos).Locked; }
    static int Diamonds() { return GameMgr::Instance().RemoteData().WxCoin(); }

    // Lists tile types block by block in a fixed order. Two equal lists mean that no place changed
    // its type; two lists that are permutations of each other mean that the same tiles are there,
    // perhaps elsewhere.
    static std::vector<int> TypesInPlace() {
        std::vector<int> types;
        for (const RuntimeBlockData& block : Board().blockArray) {
            for (const Tile& tile : block.ItemList) types.push_back(tile.Type);
        }
        return types;
    }
};

TEST_F(Props, MoveOutEmptiesTheBar) {
    Enter({1, 0, 0, 0});
    // The bar may have children of its own, so the count without tiles is the baseline; a view
    // left behind by a moved tile would raise it.
    const auto& bar = Find<toolkit::Component>("GameScene", "SelectedBox");
    const int viewsWhenEmpty = bar.ChildCount();
    Use(kMoveOutProp);
    EXPECT_TRUE(Shows("WinNotice", "暂存栏是空的"));
    EXPECT_EQ(Page("GameScene", "BtnPropMove.state"), 1) << "it is not spent on an empty bar";

    FillBar(4);
    Use(kMoveOutProp);
    EXPECT_EQ(Board().GetSelectedCount(), 0);
    EXPECT_EQ(bar.ChildCount(), viewsWhenEmpty);
    EXPECT_EQ(FindBoardFault(Board()), std::nullopt);
    // The page was 1 while the prop was held and is 0 now that the single one is spent.
    EXPECT_EQ(Page("GameScene", "BtnPropMove.state"), 0);
}

TEST_F(Props, ClearFillsAnEmptyBoxOrElseTheExtraOne) {
    Enter({0, 2, 0, 0});
    const int tiles = TilesOnGrid();
    Use(kClearProp);
    EXPECT_EQ(TilesOnGrid(), tiles - 3);
    EXPECT_EQ(Requests(MessageType::Answer2).size(), 1u) << "the prop's, and none for the box's completion";

    const auto& boxes = Board().JewelryBoxData.GetBoxes();
    // The prop prefers an empty box, so both open boxes must hold something before the extra one
    // is used. Playing one tile at a time, with a rest after each, stops at the first moment when
    // that is so.
    while (boxes[0].Count == 0 || boxes[1].Count == 0) {
        PlayDownTo(TilesOnGrid() - 1);
        WaitForRest();
    }
    // Both baselines are taken after the loop, which itself removes tiles and may report completed
    // boxes.
    const int left = TilesOnGrid();
    const size_t reports = Requests(MessageType::Answer2).size();
    // Use is avoided here: it returns only once the board rests, when the extra box has already
    // gone.
    Tap("GameScene", "BtnPropClear");
    WaitUntil([] { return IsShown("GameScene", "ExtraClearZone"); });
    Wait(0.6);
    Shot("extra-box");
    WaitForRest();
    Step(5);
    EXPECT_FALSE(IsShown("GameScene", "ExtraClearZone"));
    EXPECT_EQ(TilesOnGrid(), left - 3);
    EXPECT_EQ(Requests(MessageType::Answer2).size(), reports + 1);
    EXPECT_EQ(FindBoardFault(Board()), std::nullopt);
}

TEST_F(Props, ClearIsNotSpentWhenItCouldFinishNothing) {
    Enter({0, 1, 0, 0});
    // A clear takes three tiles off the grid, and two are left. The prop must then stay in stock,
    // which shows as no spend request at all.
    PlayDownTo(2);
    Use(kClearProp);
    EXPECT_TRUE(Requests(MessageType::ReducePropCount).empty());
}

TEST_F(Props, ShuffleLeavesABoardThatPlaysAsItLooks) {
    Enter({0, 0, 1, 0});
    const std::vector<int> before = TypesInPlace();
    Use(kShuffleProp);
    const std::vector<int> after = TypesInPlace();
    // The types must have moved, yet none may be added or lost.
    EXPECT_TRUE(after != before && std::ranges::is_permutation(after, before));
    // Playing on from the shuffled board shows that the tiles can be taken as they now lie.
    PlayDownTo(TilesOnGrid() - 20);
}

TEST_F(Props, ARefusedSpendChangesNothing) {
    Enter({0, 0, 1, 0});
    Refuse(MessageType::ReducePropCount);
    const std::vector<int> before = TypesInPlace();
    Use(kShuffleProp);
    EXPECT_EQ(TypesInPlace(), before);
}

TEST_F(Props, AreObtainedForDiamondsOrAVideoUpToTheBoardsLimit) {
    // 50 diamonds pay for exactly one prop: the first purchase leaves 0, so the second has to fail
    // and the video is the way to the second prop.
    Enter({}, 50);
    Tap("GameScene", "BtnPropRefresh");
    WaitForWindow("WinGameProp");
    EXPECT_EQ(Text("WinGameProp", "Content.VideoButton.infoText"), "（2/2）");
    Tap("WinGameProp", "Content.DiamondButton");
    WaitUntil([] { return IsShown("GameScene", "Prop"); }, "the prop's flight");
    EXPECT_EQ(Diamonds(), 0);
    Wait(1);
    Shot("prop-obtained");
    Wait(1.2);
    // Spending the prop brings the stock back to zero, so that the next tap on the button opens
    // the window again.
    Use(kShuffleProp);

    Tap("GameScene", "BtnPropRefresh");
    WaitForWindow("WinGameProp");
    Tap("WinGameProp", "Content.DiamondButton");
    // The notice says that the diamonds do not suffice. The window stays open behind it, and the
    // video button is tapped in the same window.
    WaitUntil([] { return Shows("WinNotice", "钻石不足"); });
    Tap("WinGameProp", "Content.VideoButton");
    WaitUntilClosed("WinGameProp");
    Wait(3);
    EXPECT_EQ(Text("GameScene", "BtnPropRefresh.txtCount"), "0/2");
    Use(kShuffleProp);

    Tap("GameScene", "BtnPropRefresh");
    WaitUntil([] { return Shows("WinNotice", "本局可获得的道具数量已达上限"); });
    // One request for two taps on the diamond button: the attempt without enough diamonds was
    // turned down before anything was sent.
    EXPECT_EQ(Requests(MessageType::DiamondAddProp).size(), 1u);
}

// The button and the window it opens name one figure: how many more of the prop this board gives, of how many.
TEST_F(Props, ButtonAndWindowCountTheSameThing) {
    Enter({}, 50);
    // The first pass leaves its window open, and the second begins by buying in it. The one prop
    // bought turns the 2 still to be had into 1.
    for (const auto& [obtainedBefore, left] : {std::pair{0, "2"}, std::pair{1, "1"}}) {
        if (obtainedBefore == 1) {
            Tap("WinGameProp", "Content.DiamondButton");
            WaitUntilClosed("WinGameProp");
            Wait(3);
            // With a prop in stock, the tap below would use it and open no window.
            Use(kShuffleProp);
        }
        EXPECT_EQ(Text("GameScene", "BtnPropRefresh.txtCount"), fmt::format("{}/2", left)) << obtainedBefore;
        Shot(fmt::format("prop-count-{}", left));
        Tap("GameScene", "BtnPropRefresh");
        WaitForWindow("WinGameProp");
        EXPECT_EQ(Text("WinGameProp", "Content.VideoButton.infoText"), fmt::format("（{}/2）", left)) << obtainedBefore;
        EXPECT_EQ(Text("WinGameProp", "Content.remaining"), fmt::format("本局还可得{}个", left)) << obtainedBefore;
        Wait(0.5);
        Shot(fmt::format("prop-window-{}", left));
        EXPECT_EQ(Text("GameScene", "BtnPropRefresh.countLabel"), "还可得");
    }
}

TEST_F(Props, AVideoDoesNotCreditTheBalancesAgain) {
    Server().EditPlayer([](devserver::Player& player) { player.money = Money::Yuan(7); });
    Enter({}, 30);
    Tap("GameScene", "BtnPropMove");
    WaitForWindow("WinGameProp");
    Tap("WinGameProp", "Content.VideoButton");
    WaitUntilClosed("WinGameProp");
    // The text is compared before each of 240 steps, since a credit shown twice and then corrected
    // by the server would be missed by one look at the end.
    for (int frame = 0; frame < 240; ++frame, Step()) ASSERT_EQ(Text("GameScene", "CompCashRed.TextCoin"), "7.00元");
    EXPECT_EQ(Diamonds(), 30);
}

TEST_F(Props, OneWithoutALimitShowsNoCount) {
    // Set before the level is entered, so that the counts read on the way in are these. A maxCount
    // of -1 means no limit; the second prop has 1 of 3 obtained, which the button shows as 2/3.
    Intercept([](const auto& call, const auto& serve) {
        if (call.path != MessageType::GetPropCount) return serve();
        return devserver::Reply{.body =
                                    R"({"getPropCount":[5,1,0,0],"currentPropCount":[0,0,0,0],"maxCount":[-1,3,0,0]})"};
    });
    EnterLevel(10);
    EXPECT_EQ(Text("GameScene", "BtnPropMove.txtCount"), "");
    EXPECT_EQ(Text("GameScene", "BtnPropClear.txtCount"), "2/3") << "one of three obtained, two left";
    Tap("GameScene", "BtnPropMove");
    WaitForWindow("WinGameProp");
    EXPECT_EQ(Text("WinGameProp", "Content.VideoButton.infoText"), "（0/∞）");
    EXPECT_EQ(Text("WinGameProp", "Content.remaining"), "");
}

TEST_F(Props, AResetSaysWhetherTheServerStartedTheCountsAndReadsThemAgain) {
    Enter({});
    // The refusal stays in place once set, so the accepted reset has to come first.
    for (const bool refused : {false, true}) {
        if (refused) Refuse(MessageType::ResetPropCount);
        const std::size_t reads = Requests(MessageType::GetPropCount).size();
        // Empty until the callback runs, which keeps "no answer yet" apart from "answered with
        // false".
        std::optional<bool> started;
        PropShop::ResetProp([&](bool success) { started = success; });
        WaitUntil([&] { return started.has_value(); }, "the reset's answer");
        // Leaves time for the counts to be read again, and in the refused case for a read that
        // should not come.
        Wait(0.5);
        EXPECT_EQ(started, !refused);
        EXPECT_EQ(Requests(MessageType::GetPropCount).size(), reads + (refused ? 0 : 1)) << "refused: " << refused;
    }
}

TEST_F(Props, AVideoUnlocksTheFirstLockedBox) {
    Enter({});
    // This box is open already, so a tap on it must not ask for a video.
    Tap("GameScene", "TargetZone.target0");
    Step(5);
    EXPECT_TRUE(Requests(MessageType::StartVideo).empty());

    // The tap is on position 3, but the box that opens is position 2, the first locked one.
    Tap("GameScene", "TargetZone.target3");
    WaitUntil([] { return !IsLocked(2); });
    EXPECT_TRUE(IsLocked(3) && Board().JewelryBoxData.GetBoxByPos(2).Ready);
    EXPECT_EQ(Page("GameScene", "TargetZone.target2.c1"), 0);
}

TEST_F(Props, BothRevivesHelpAndTheNextLossEndsTheBoard) {
    Enter({}, 80);
    Lose();
    // Read after the loss, so that diamonds earned on the way there do not disturb the check of
    // the price.
    const int diamonds = Diamonds();
    // Noted before the revive, which gives this type to the box it opens and takes such tiles out
    // of the bar; slot 0 is then empty.
    const int leftmost = Board().selectedArea[0]->Item.Type;
    Tap("WinGameReLife", "Content.ButtonDiamond");
    WaitUntilClosed("WinGameReLife");
    WaitUntil([&] { return Diamonds() == diamonds - 80; }, "the price");
    EXPECT_EQ(Board().JewelryBoxData.GetBoxByPos(2).Type, leftmost);
    WaitForRest();
    EXPECT_FALSE(Board().selectedArea[0]);

    // Opens the last locked box, which leaves the second revive nothing to unlock.
    Game().Unlock();
    Lose();
    Tap("WinGameReLife", "Content.btn_ok");
    WaitUntilClosed("WinGameReLife");
    WaitForRest();
    EXPECT_EQ(Board().GetSelectedCount(), 0) << "with no box locked, the bar is moved out";

    // Not Lose, because no revive window comes a third time and the level starts again at once.
    FillBar(MapSetting::selectedAreaLength);
    ExpectNewBoard();
    EXPECT_EQ(std::ranges::count(dismissed, "WinGameReLife"), 0);
    EXPECT_TRUE(Game().Props().CanReLife());
}

TEST_F(Props, HelpThatArrivesAfterTheLossWithdrawsTheRevive) {
    Enter({});
    Lose();
    // Called on the game directly, as the revive window covers the buttons. With room in the bar
    // the loss no longer holds, so the window closes without a replay.
    Game().MoveOut();
    WaitUntilClosed("WinGameReLife");
    WaitForRest();
    EXPECT_TRUE(Requests(MessageType::RePlay).empty());
}

TEST_F(Props, GivingUpStartsTheLevelAgain) {
    Enter({});
    Lose();
    Tap("WinGameReLife", "Content.btn_cancel");
    ExpectNewBoard();
}

TEST_F(Props, AReviveThatCannotBeSpentStartsTheLevelAgain) {
    Enter({});
    Refuse(MessageType::ReducePropCount);
    Lose();
    Tap("WinGameReLife", "Content.btn_ok");
    ExpectNewBoard();
}

struct KilledRevive {
    const char* button;
    const char* killedAt;  // The request after which the server has acted and the game is killed.
    // In diamonds; 0 for the route that is paid with a video.
    int price;

    // GoogleTest finds this by argument lookup and names the failing case with it instead of
    // printing raw bytes.
    friend void PrintTo(const KilledRevive& revive, std::ostream* out) {
        *out << revive.button << " " << revive.killedAt;
    }
};

class ReviveKilled : public Props, public testing::WithParamInterface<KilledRevive> {};

// A kill at the instant that the server takes the revive or spends it, before its answer arrives: the next start finds
// the board revived, and the server took the price once and spent the revive that it sold.
TEST_P(ReviveKilled, TheNextStartIsOnTheRevivedBoardAndThePriceTakenOnce) {
    const auto [button, killedAt, price] = GetParam();
    AllowError("Net Error");
    Enter({}, 100);
    Lose();
    // Taken after the loss and before the tap, so the difference in clears later counts just those
    // made since.
    const devserver::Player before = Server().CurrentPlayer();
    const std::string file = dataDir / "Save/LocalData/GameData.bytes";
    // Shared by the handler on the server thread and the test. It carries the save file as it was
    // at the kill, and being non-empty also marks that the kill has happened, so later requests on
    // the same path are served.
    auto onDisk = std::make_shared<std::string>();
    Intercept([=, path = std::string(killedAt)](const devserver::Call& call, const auto& serve) {
        if (call.path != path || !onDisk->empty()) return serve();
        *onDisk = ReadFile(file);  // The server thread reads while the game waits for the answer.
        (void)serve();
        // The server has acted by now, but the game never hears of it.
        return devserver::Reply{.status = devserver::Reply::kDropped};
    });
    Tap("WinGameReLife", button);
    WaitUntil([&] { return !onDisk->empty(); }, "the revive's request");
    // Removed before the restart, so that the new run gets true answers.
    Intercept({});
    Restart();
    // The running game may have saved again since the request. Putting the earlier bytes back
    // before the level loads makes the next start see the save from the instant of the kill.
    WriteFile(file, *onDisk);
    WaitForLevel(10);
    WaitUntil([this] { return Server().CurrentPlayer().props[kReviveProp] == 0; }, "the revive's spend");
    // A second purchase or spend sent late would arrive in this time and show in the figures
    // below.
    Wait(2);

    EXPECT_FALSE(IsLocked(2)) << "the revive opened the locked box";
    EXPECT_FALSE(IsDead(Board()));
    EXPECT_TRUE(Requests(MessageType::RePlay).empty());
    const devserver::Player player = Server().CurrentPlayer();
    const int earned = (player.clears - before.clears) * devserver::tariff::kDiamondsPerClear;
    // Clears made since the snapshot pay diamonds too and are added back: from 100, at a price of
    // 80 and with no new clear, 20 remain.
    EXPECT_EQ(player.diamonds, before.diamonds - price + earned);
    EXPECT_EQ(player.propsObtained[kReviveProp], 1);
    EXPECT_EQ(player.props[kReviveProp], 0);
}

// Two steps for each route: the revive is obtained, by diamonds or by the video's end, and then
// spent. The kill comes once after each.
INSTANTIATE_TEST_SUITE_P(Steps, ReviveKilled,
                         testing::Values(KilledRevive{"Content.ButtonDiamond", MessageType::DiamondAddProp, 80},
                                         KilledRevive{"Content.ButtonDiamond", MessageType::ReducePropCount, 80},
                                         KilledRevive{"Content.btn_ok", MessageType::EndVideo, 0},
                                         KilledRevive{"Content.btn_ok", MessageType::ReducePropCount, 0}));

TEST_F(Props, AReviveWhoseAnswerIsLostIsAskedAgainAndBoughtOnce) {
    AllowError("Net Error");
    Enter({}, 100);
    Lose();
    const devserver::Player before = Server().CurrentPlayer();
    Intercept([lost = std::make_shared<bool>(false)](const devserver::Call& call, const auto& serve) {
        // exchange returns false for the first purchase request and true from then on, so one
        // answer is lost and the repeat is served. Other paths never touch the flag.
        if (call.path != MessageType::DiamondAddProp || std::exchange(*lost, true)) return serve();
        (void)serve();
        return devserver::Reply{.status = devserver::Reply::kDropped};
    });
    Tap("WinGameReLife", "Content.ButtonDiamond");
    WaitUntil([] { return Game().GameData().Unanswered.empty(); }, "the revive's answers", 30);
    // Two requests but one revive obtained and one price taken: the repeat must not count as a new
    // purchase.
    EXPECT_EQ(Requests(MessageType::DiamondAddProp).size(), 2U);
    const devserver::Player player = Server().CurrentPlayer();
    const int earned = (player.clears - before.clears) * devserver::tariff::kDiamondsPerClear;
    EXPECT_EQ(player.diamonds, before.diamonds - 80 + earned);
    EXPECT_EQ(player.propsObtained[kReviveProp], 1);
    EXPECT_EQ(player.props[kReviveProp], 0);
    EXPECT_FALSE(IsLocked(2));
    EXPECT_TRUE(Requests(MessageType::RePlay).empty());
}

// Input comes at any moment, also in the middle of flights and effects, and so do restarts.
TEST_F(Props, RandomPlayKeepsTheBalanceAndEndsWon) {
    Enter({99, 99, 99, 0}, 9999);
    // A fixed seed, so that the rolls are the same in each run.
    Random random(5);
    for (int move = 0; move < 260 && Game().CurLevel() == 10; ++move) {
        // Rolls run from 0 to 99. Below 10 the board rests, 10 to 24 taps a prop button (five
        // rolls for each of the three), 25 and 26 unlock, 27 to 31 restart, and the remaining 68
        // take a lit tile.
        const int roll = random.Range(0, 100);
        std::vector<bot::SeenTile> lit = bot::Look(Board()).tiles;
        std::erase_if(lit, [](const bot::SeenTile& tile) { return !tile.lit; });
        if (IsOpen("WinGameReLife")) {
            Wait(0.5);
            Tap("WinGameReLife", "Content.ButtonDiamond");
            WaitUntilClosed("WinGameReLife");
        } else if (lit.empty() || roll < 10) {
            WaitForRest();
        } else if (roll < 25) {
            Driver().Tap(Find("GameScene", kButtons[roll % 3]).GlobalBounds().Center());
        } else if (roll < 27) {
            Game().Unlock();
        } else if (roll < 32) {
            Restart();
            WaitUntil([] { return IsOpen("GameScene") && Game().Initialized(); });
        } else {
            TapTile(lit[random.Range(0, static_cast<int>(lit.size()))].cell);
        }
        Step(random.Range(1, 30));
        // Checked after every move, so a failure names the move that broke the board.
        ASSERT_EQ(FindBoardFault(Board()), std::nullopt) << "move " << move;
    }
    // The level may already have been won inside the loop; nothing is then left to finish.
    if (Game().CurLevel() > 10) return;
    WaitForRest();
    // Giving up starts the level anew, so PlayDownTo gets a board that can be played to its end.
    if (IsOpen("WinGameReLife")) Tap("WinGameReLife", "Content.btn_cancel");
    PlayDownTo(0);
    WaitForLevel(11);
}

}  // namespace
}  // namespace tessaly
