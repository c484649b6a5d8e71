/*
 * Plays the game through its screen, one small step per call of Act. Act first checks the two
 * limits of patience and notes a won level, then either counts down a rest or makes a move: on the
 * board through PlayBoard, or among pop-ups through AnswerPopUps. All taps end in Tap, which
 * restarts the wait since the last tap and counts the taps since the last tile. That count also
 * steers the choice among pop-up buttons, until a taken tile clears it.
 */
#include "soak/player.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bot/bot.h"
#include "bot/sight.h"
#include "driver/game_driver.h"
#include "game/notice/view_util.h"
#include "gameplay/game_mediator.h"
#include "gameplay/props/prop_shop.h"
#include "gameplay/rules/jewelry_box_data.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/rules/moves.h"
#include "gameplay/rules/props.h"
#include "gameplay/rules/runtime_game_data.h"
#include "gameplay/rules/soundness.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/engine/geometry.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/inspection.h"
#include "platform/toolkit/stage.h"
#include "soak/runs.h"

namespace tessaly::soak {
namespace {

constexpr char kLevelScreen[] = "GameScene";
constexpr std::string_view kPropButtons[] = {"BtnPropMove", "BtnPropClear", "BtnPropRefresh"};  // By prop index.

// The player's patience.
constexpr int kMostFramesWithoutTap = 60 * 60;
// Taps on pop-ups count as well, so a long chain of windows uses this up too.
constexpr int kMostTapsWithoutTile = 500;

// The player's habits. Some rests are short enough to make a double tap.
constexpr int kMostFramesBetweenTiles = 12;
constexpr int kMostFramesBetweenButtons = 40;
constexpr int kMovesPerStray = 40;
constexpr int kMovesPerRashOne = 50;
constexpr int kPullOfAnOffer = 20;

// A match anywhere in the path will do, in upper or lower case: BtnClose counts, and so does a
// button inside a part of that name.
bool IsWayOut(std::string_view path) {
    const std::string name = ToLower(path);
    return std::ranges::any_of(std::array{"close", "cancel", "back"},
                               [&name](const char* word) { return name.find(word) != name.npos; });
}

bool IsStill(const RuntimeGameData& board) {
    // Closed boxes never hold the player up. An open one does until it is ready, and again once it
    // is complete.
    const auto busy = [](const JewelryBox& box) { return box.IsOpen() && (!box.Ready || box.Completed()); };
    return !CanFill(board) && std::ranges::none_of(board.JewelryBoxData.GetBoxes(), busy);
}

// No point means that the screen is closed or the element is out of reach for now. A path that
// does not exist fails the check instead, so a wrong name cannot pass for a covered button.
std::optional<engine::Vec2> PointOnLevelScreen(std::string_view path) {
    toolkit::Component* screen = driver::FindOpenWindow(kLevelScreen);
    if (screen == nullptr) return std::nullopt;
    const toolkit::Element* element = driver::FindElement(*screen, path);
    Check(element != nullptr, fmt::format("the level screen has no {}", path));
    return driver::ReachablePoint(*element);
}

bot::Help HelpToBeHad() {
    const PropShop& shop = GameMediator::Instance().Props();
    bot::Help help{.unlocks = true};
    // A prop that the shop would still add counts like one already held.
    for (int prop = 0; prop < kPropCount; ++prop) help.props[prop] = shop.ExistProp(prop) || shop.CanAddProp(prop);
    return help;
}

std::string WhereItStands() {
    std::string windows = "; open windows:";
    for (const std::string& window : driver::OpenWindows()) windows += " " + window;
    return windows;
}

}  // namespace

void Player::Act() {
    if (++framesSinceTap > kMostFramesWithoutTap) throw std::runtime_error("the screen stays locked" + WhereItStands());
    if (tapsSinceTile > kMostTapsWithoutTile) throw std::runtime_error("no tap leads on" + WhereItStands());
    if (driver::FindOpenWindow(kLevelScreen) != nullptr) {
        const RuntimeGameData& board = GameMediator::Instance().GameData();
        // A win is noted during rests too, before the game can move on to another board.
        if (board.IsBuilt() && board.Passed()) levelsWon.insert(board.CurLevel);
    }
    // With 5 frames to rest, four calls return here and the fifth acts.
    if (--framesToRest > 0) return;

    if (!FacesBoard()) {
        framesToRest = random.Range(1, kMostFramesBetweenButtons);
        return AnswerPopUps();
    }
    framesToRest = random.Range(1, kMostFramesBetweenTiles);
    if (playing) return PlayBoard();
    // Resting at the board on purpose is no locked screen, so the wait since the last tap starts
    // afresh.
    framesSinceTap = 0;
}

bool Player::FacesBoard() {
    // A prop button within reach shows that the level screen is open and not covered there. The
    // other tests rule out a pop-up, a game that is not yet set up and a level already passed.
    return PointOnLevelScreen(kPropButtons[0]) && !ViewUtil::isHaveWindowShow() &&
           GameMediator::Instance().Initialized() && !GameMediator::Instance().Passed();
}

std::string Player::Summary() const {
    std::string summary = fmt::format("{} tiles taken\npresses:", tilesTaken);
    for (const auto& [window, count] : presses) summary += fmt::format(" {}={}", window, count);
    return summary;
}

// Those that a tap can reach now, but for the tiles and the way to the debug panel.
std::vector<Player::Button> Player::ButtonsOf(const std::string& window) {
    std::vector<Button> buttons;
    const auto consider = [&](const std::string& path, toolkit::Element& element) {
        if (element.OnClick().Empty() || path.starts_with("MainBox") || path == "btnGm") return;
        if (const auto point = driver::ReachablePoint(element)) buttons.push_back({window, path, *point});
    };
    toolkit::Component& top = *driver::FindOpenWindow(window);
    // The window itself may take clicks. Its path is empty, so it never counts as a way out.
    consider("", top);
    toolkit::VisitShown(top, consider);
    return buttons;
}

// The longer the pop-ups go on, the likelier the way out becomes.
void Player::AnswerPopUps() {
    std::vector<Button> lots;
    for (const std::string& window : driver::OpenWindows()) {
        if (window == kLevelScreen) continue;
        for (const Button& button : ButtonsOf(window)) {
            // Each button goes in several times, and one entry is drawn. With one offer and one
            // way out, the way out has 1 chance in 21 at first, and 20 in 40 after 19 taps without
            // a tile.
            lots.insert(lots.end(), IsWayOut(button.path) ? 1 + tapsSinceTile : kPullOfAnOffer, button);
        }
    }
    // Without a button there is no tap, and the patience in Act runs on.
    if (!lots.empty()) Press(lots[random.Next() % lots.size()]);
}

void Player::PlayBoard() {
    if (OneIn(kMovesPerStray)) {
        const std::vector<Button> buttons = ButtonsOf(kLevelScreen);
        return Press(buttons.at(random.Next() % buttons.size()));
    }

    // A rash move waits for nothing and asks for no help, which also ends the wait for help that cannot work.
    const RuntimeGameData& board = GameMediator::Instance().GameData();
    const bool rash = OneIn(kMovesPerRashOne);
    const bot::Sight sight = bot::Look(board);
    const auto [action, cell] = bot::Choose(sight, rash ? bot::Help{} : HelpToBeHad());
    // A tile that a box can take now need not wait for the board to come to rest; other moves do,
    // unless rash. The cell is read only when the action is a tap.
    const bool fits =
        action == bot::Action::Tap && board.JewelryBoxData.CanClear(board.blockArray[cell].ItemList.back().Type);
    if (!rash && !fits && !IsStill(board)) return;

    switch (action) {
        case bot::Action::Tap:
            return TapTile(cell);
        case bot::Action::Unlock:
            // The number is the count of boxes already unlocked: were kBoxCount 4 and one box
            // locked, this would press target3.
            return TapOnLevelScreen(fmt::format("TargetZone.target{}", kBoxCount - sight.lockedBoxes));
        case bot::Action::MoveOut:
            return TapOnLevelScreen(kPropButtons[kMoveOutProp]);
        case bot::Action::Clear:
            return TapOnLevelScreen(kPropButtons[kClearProp]);
        case bot::Action::Shuffle:
            return TapOnLevelScreen(kPropButtons[kShuffleProp]);
        case bot::Action::Revive:
        case bot::Action::GiveUp:
            return;  // The game has the next word.
    }
}

// A tile may be out of reach for a moment, under a flying prop say; a miss counts against the player's patience.
void Player::TapTile(int cell) {
    const RuntimeGameData& board = GameMediator::Instance().GameData();
    // The tile counts as taken only if its pile has changed size by the time Tap returns.
    const std::size_t before = board.blockArray[cell].ItemList.size();
    Tap(GameMediator::Instance().GetGlobalPos(cell));
    if (board.blockArray[cell].ItemList.size() == before) return;

    ++tilesTaken;
    // Tap has just raised this count, so it can be cleared only afterwards.
    tapsSinceTile = 0;
    // Checking after each taken tile ties a fault to the move that brought it about.
    if (const auto fault = FindBoardFault(board)) throw std::runtime_error("the board is unsound: " + *fault);
}

void Player::TapOnLevelScreen(std::string_view path) {
    // A button out of reach is no error: nothing is pressed, and a later call chooses anew.
    if (const auto point = PointOnLevelScreen(path)) Press({kLevelScreen, std::string(path), *point});
}

void Player::Press(const Button& button) {
    // Written before the tap, so that the log already names the press if the tap itself fails.
    Log::Info(fmt::format("The player presses {} {}", button.window, button.path));
    ++presses[button.window];
    Tap(button.point);
}

void Player::Tap(engine::Vec2 point) {
    framesSinceTap = 0;
    ++tapsSinceTile;
    toolkit::Stage::Current().Tap(point);
}

}  // namespace tessaly::soak
