// A finger that is still playing chooses nothing in a window that opened by itself, and a charge waits for the
// host's own confirmation.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bot/bot.h"
#include "bot/sight.h"
#include "devserver/player.h"
#include "economy/member/level_early_config.h"
#include "economy/member/member_terms.h"
#include "economy/member/quan_yi_mediator.h"
#include "game/state/game_mgr.h"
#include "platform/engine/geometry.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "play/cash_fixture.h"
#include "protocol/message_type.h"
#include "sdk/bridge/platform_bridge_for_editor.h"
#include "sdk/bridge/platform_bridge_interface.h"
#include "sdk/scripted_host.h"
#include "sdk/tavo.h"
#include "support/level_fixture.h"
#include "ui/base_fgui_window.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

using engine::Vec2;

// In seconds. The pace has to be shorter than the quiet time a settling window asks for, and the
// rest longer: otherwise a tap would get through during the five seconds of tapping, or the tap
// after the rest would still be refused.
constexpr double kFingerPace = 0.4;
constexpr double kRest = 1.5;
constexpr char kSheet[] = "HostPaySheet";

// The desktop's stand-in as it is, payment sheet and all. It notes what the game asks of it, and "Paid" or "Signed"
// when the charge went through.
class ConfirmingHost : public ScriptedHost {
public:
    // The request is noted before it is passed on, so an order that waits for the sheet shows as
    // one "Pay" and no "Paid". The tests read that gap as "asked, not charged".
    void Pay(const std::string& order, OutcomeCallback callback) override {
        calls.emplace_back("Pay");
        // The desktop stand-in itself, with its sheet, not the script that the test host would otherwise answer with.
        // NOLINTNEXTLINE(bugprone-parent-virtual-call)
        PlatformBridgeForEditor::Pay(order, Noting("Paid", std::move(callback)));
    }

    void Sign(const std::string& order, OutcomeCallback callback) override {
        calls.emplace_back("Sign");
        // NOLINTNEXTLINE(bugprone-parent-virtual-call)
        PlatformBridgeForEditor::Sign(order, Noting("Signed", std::move(callback)));
    }

private:
    // Wraps the callback so that a success is noted before the game hears of it; whatever the game
    // does in reply already finds the note. A failure or a cancel leaves no note but is still
    // passed on. The lambda keeps this, so the host has to outlive an order that is still open.
    OutcomeCallback Noting(std::string outcome, OutcomeCallback callback) {
        return [this, outcome = std::move(outcome), callback = std::move(callback)](bool success) {
            if (success) calls.push_back(outcome);
            callback(success);
        };
    }
};

// What a choice would have sent or asked for.
const char* const kChoices[] = {MessageType::GetPayInfo,        MessageType::GetSignInfo,
                                MessageType::StartVideo,        MessageType::DrawAlipayRTA,
                                MessageType::GetVideoReward,    MessageType::GetNoVideoReward,
                                MessageType::MainCashOutAlipay, MessageType::DiamondAddProp};

// Where a finger would tap the element: its centre, whatever lies over it.
Vec2 CentreOf(const toolkit::Element& element) {
    return element.GlobalBounds().Center();
}

class Choices : public CashFixture {
protected:
    // The host goes in before the boot, so that the game meets this one and its real sheet from
    // the start.
    void BeforeBoot() override { host = &ScriptedHost::Install<ConfirmingHost>(); }

    // Taps the elements in turn at the finger's pace, from the current frame on.
    void TapOnAndOn(std::string_view window, const std::vector<std::string>& paths, double seconds) {
        // For 5 seconds this makes 13 taps, as 12 * 0.4 = 4.8 is below 5 and 13 * 0.4 = 5.2 is
        // not. The modulo walks the paths round and round, so the list must not be empty. The
        // element is looked up again for each tap, which follows a button that moves while the
        // window opens.
        for (int tap = 0; tap * kFingerPace < seconds; ++tap) {
            Driver().Tap(CentreOf(Find(window, paths[tap % paths.size()])));
            Wait(kFingerPace);
        }
    }

    // Looks for a choice in three places: requests to the server, calls to the host and the
    // player's membership. A closed window counts as a choice too, since the finger would have
    // dismissed the offer.
    void ExpectNothingChosen(std::string_view window) {
        for (const char* path : kChoices) EXPECT_TRUE(Requests(path).empty()) << window << ": " << path;
        EXPECT_EQ(std::ranges::count_if(host->calls,
                                        [](const std::string& call) {
                                            // "Paid" and "Signed" need no mention, because Noting
                                            // can add them only after a "Pay" or "Sign" is already
                                            // in the list.
                                            return call == "Pay" || call == "Sign" || call.starts_with("Video");
                                        }),
                  0)
            << window;
        EXPECT_FALSE(Player().IsSign()) << window;
        EXPECT_TRUE(IsOpen(window)) << window << " was closed by a tap";
    }

    // The window has to be open already. One that is not a BaseFGUIWindow throws std::bad_cast,
    // which fails the test at this spot.
    [[nodiscard]] static const BaseFGUIWindow& Opened(std::string_view window) {
        return dynamic_cast<const BaseFGUIWindow&>(*Ui().FindWindow(window));
    }
    [[nodiscard]] static bool Settling(std::string_view window) { return Opened(window).IsSettling(); }
    // The guard may be there with nothing to see, so a shown child is what counts as the hint. A
    // window without a guard throws instead of returning false, or the check that the hint is gone
    // would pass for a window that never had one.
    [[nodiscard]] static bool HintShown(std::string_view window) {
        const auto* guard = Opened(window).GetContainer()->GetChild<toolkit::Component>("tapGuard");
        if (guard == nullptr) throw std::runtime_error(std::string(window) + " has no guard");
        for (const toolkit::Element* child : guard->ChildrenAsDrawn()) {
            if (child->IsShown()) return true;
        }
        return false;
    }

    // Matches the whole string: "Pay" does not count "Paid".
    [[nodiscard]] int Count(std::string_view call) const {
        return static_cast<int>(std::ranges::count(host->calls, call));
    }
};

// A window that opens in play, and what a finger that plays on would hit in it.
struct SelfOpened {
    const char* window;
    // In the order of the taps. The first one is also the button that must be free after the rest.
    std::vector<std::string> buttons;

    // GoogleTest prints the parameter through this in its messages, in place of the raw bytes of
    // the struct.
    friend void PrintTo(const SelfOpened& row, std::ostream* out) { *out << row.window; }
};

class OpensByItself : public Choices, public testing::WithParamInterface<SelfOpened> {};

// The window must be settling before the first tap reaches it, still be settling after 5.2 seconds
// of taps, and be free after a rest of 1.5. A fixed delay as short as that rest would have run out
// during the tapping, so this shows that the taps themselves keep the wait going.
TEST_P(OpensByItself, AFingerThatTapsOnEveryFewTenthsGetsNothingAndARestedTapCounts) {
    Enter([](devserver::Player& player) { player.level = 3; });
    const SelfOpened& row = GetParam();
    ShowSample(row.window);
    WaitUntil([&] { return IsOpen(row.window); }, row.window);
    EXPECT_TRUE(Settling(row.window)) << "from its first frame";

    TapOnAndOn(row.window, row.buttons, 5);
    EXPECT_TRUE(Settling(row.window));
    EXPECT_TRUE(HintShown(row.window)) << "a tap that is not taken says why";
    Shot(std::string("waiting_") + row.window);
    ExpectNothingChosen(row.window);
    // A tick sends no request and calls no host, so ExpectNothingChosen would miss it. Of the 13
    // taps 7 fall on ConfirmBox, the even ones from 0 to 12; had they all been taken, the odd
    // number would leave the tick set.
    if (std::string_view(row.window) == "WinInflateRed") {
        EXPECT_EQ(Page(row.window, "ConfirmBox.state"), 0) << "the tick is not set";
    }

    // After a rest the first tap is taken at once.
    Wait(kRest);
    EXPECT_FALSE(Settling(row.window));
    EXPECT_FALSE(HintShown(row.window));
    EXPECT_TRUE(CanTap(row.window, row.buttons.front()));
}

// The window's name becomes part of the test's name, so it must be unique in this list and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(InPlay, OpensByItself,
                         testing::Values(SelfOpened{"WinInflateRed", {"ConfirmBox", "VipConfirm"}},
                                         SelfOpened{"WinQuanYiVideoRed", {"content.btn_video1", "content.btn_normal1"}},
                                         SelfOpened{"WinEliminateRed",
                                                    {"content.btn_video1", "content.btn_normal1", "content.btn_close"}},
                                         SelfOpened{"WinGameReLife", {"Content.btn_ok", "Content.ButtonDiamond"}},
                                         SelfOpened{"WinAlipayRTA", {"offer.claim"}}),
                         [](const auto& row) { return std::string(row.param.window); });

// A window with a button that charges the player.
struct Charging {
    const char* name;
    const char *window, *tick, *button;
    // Decides which host call is expected, which note marks the charge and which wording the sheet
    // must show.
    MemberRoute route;

    friend void PrintTo(const Charging& row, std::ostream* out) { *out << row.name; }
};

class ChargesConfirmed : public Choices, public testing::WithParamInterface<Charging> {
protected:
    // WinQuanYi is reached through the cash-out with the wanted route, the others as samples. The
    // rest at the end lets the window settle, so that the tick that follows is taken as
    // deliberate.
    void Open() {
        std::string_view(offer.window) == "WinQuanYi" ? OpenCashOut(offer.route) : ShowSample(offer.window);
        WaitForWindow(offer.window);
        Wait(kRest);
    }

    // A deliberate tick and buy, which only open the host's sheet.
    void TickAndBuy() {
        Tap(offer.window, offer.tick);
        Tap(offer.window, offer.button);
        WaitForWindow(kSheet, 3);
    }

    // The order of these three matters: renews reads offer, and charged reads renews. GoogleTest
    // sets the parameter before it builds the fixture, so GetParam can be used here.
    const Charging& offer = GetParam();
    const bool renews = offer.route == MemberRoute::Sign;
    const char* const charged = renews ? "Signed" : "Paid";
};

// Runs one offer through two orders: the first is cancelled and must leave no trace of a charge,
// the second is confirmed from the same window, which shows that the cancel left the offer usable.
TEST_P(ChargesConfirmed, OnlyTheHostSheetsConfirmOrdersAndItsCancelLeadsBackToTheOffer) {
    Enter([](devserver::Player& player) { player.level = 3; });
    Open();
    // Taken before the sheet opens, for the comparison with the sheet's confirm button further
    // down. A second tap in the same place must not be able to confirm.
    const engine::Rect buy = Find(offer.window, offer.button).GlobalBounds();
    TickAndBuy();
    EXPECT_EQ(Count(renews ? "Sign" : "Pay"), 1);
    EXPECT_EQ(Count(charged), 0) << "nothing is charged before the sheet's confirmation";

    // It names the charge, and says that no money moves here.
    EXPECT_TRUE(Shows(kSheet, "29.90元"));
    EXPECT_TRUE(Shows(kSheet, renews ? "每月扣款一次" : "30天"));
    EXPECT_TRUE(Shows(kSheet, renews ? "到期自动续费" : "不自动续费"));
    EXPECT_TRUE(Shows(kSheet, "会员"));
    EXPECT_TRUE(Shows(kSheet, "演示：不会扣款"));
    const engine::Rect confirm = Find(kSheet, "Sheet.Confirm").GlobalBounds();
    EXPECT_TRUE(confirm.Intersection(buy).IsEmpty()) << "确认 lies where the offer's button did not";
    Shot(std::string("sheet_") + offer.name);

    // The buy button again, and the finger going on: the sheet takes none of it.
    for (int tap = 0; tap < 8; ++tap) {
        // Aimed straight at the confirm button, the worst case. Eight taps last 3.2 seconds, more
        // than twice the rest, so the sheet has to begin its wait anew with the taps, as the
        // offers do.
        Driver().Tap(CentreOf(Find(kSheet, "Sheet.Confirm")));
        Wait(kFingerPace);
    }
    EXPECT_TRUE(IsOpen(kSheet));
    EXPECT_EQ(Count(charged), 0);

    // Without this rest the cancel would count as one more tap of the playing finger.
    Wait(kRest);
    Tap(kSheet, "Sheet.Cancel");
    WaitUntilClosed(kSheet);
    // A cancel is no failure: the player is told that nothing was charged.
    WaitForNotice("未扣款");
    EXPECT_FALSE(Shows("WinNotice", "失败"));
    // Gives a late answer or request time to arrive; the checks below are for things that must not
    // happen and would pass too early.
    Wait(2);
    EXPECT_EQ(Count(charged), 0);
    EXPECT_FALSE(Player().IsSign());
    EXPECT_TRUE(IsOpen(offer.window)) << "取消 leads back to the offer";
    EXPECT_TRUE(Requests(MessageType::StartVideo).empty());
    EXPECT_TRUE(Requests(MessageType::MainCashOutAlipay).empty());
    EXPECT_TRUE(Requests(MessageType::GetSignState).empty()) << "a cancelled order is not asked about";

    TickAndBuy();
    Wait(kRest);
    Tap(kSheet, "Sheet.Confirm");
    // The notice comes first, as the charge and the membership are read only once the game has
    // reported the outcome.
    WaitForNotice(renews ? "签约成功" : "支付成功");
    EXPECT_EQ(Count(charged), 1);
    // Holds for both routes: a single payment makes the player a member just as a signing does.
    EXPECT_TRUE(Player().IsSign());
}

// Two offers that renew and two that are paid once, so both host calls and both wordings of the
// sheet are covered.
INSTANTIATE_TEST_SUITE_P(
    Routes, ChargesConfirmed,
    testing::Values(Charging{"Inflate", "WinInflateRed", "ConfirmBox", "VipConfirm", MemberRoute::Sign},
                    Charging{"Sign", "WinSign", "ConfirmBox", "Get", MemberRoute::Sign},
                    Charging{"Vip", "WinVip", "ConfirmBox", "VipSign", MemberRoute::Pay},
                    Charging{"CashOutPay", "WinQuanYi", "ProtocolSwitch", "Cash", MemberRoute::Pay}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Choices, WithoutTermsOrWithoutPlayMoneyTheSheetNeitherOpensNorCharges) {
    Enter([](devserver::Player& player) { player.level = 3; });
    Tavo::Settings().playMoney = false;
    // Both start at the opposite of what is expected, so a callback that never runs fails the test
    // on either of them.
    bool answered = false;
    bool charged = true;
    host->PlatformBridgeForEditor::Sign("order", [&](bool success) {
        answered = true;
        charged = success;
    });
    Wait(0.5);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(charged);
    EXPECT_FALSE(IsOpen(kSheet));
}

// The counterpart of OpensByItself: here the player asked for the window, so nothing may hold back
// a tap once the opening has ended.
TEST_F(Choices, AWindowThatThePlayerOpensTakesATapInItsFirstSettledFrame) {
    Enter([](devserver::Player& player) { player.weChatBound = true; });
    const struct {
        const char *button, *window, *target;
    } cases[] = {
        {"ButtonHead", "WinSetting", "comContent.btnMusic"},
        {"CompWechat", "WinTask", "Content.ButtonClose"},
        {"Vip", "WinVip", "Close"},
        {"CompCashRed", "WinQuanYi", "Close"},
    };
    for (const auto& [button, window, target] : cases) {
        Tap("GameScene", button);
        WaitUntil([&] { return IsOpen(window); }, window);
        auto& top = Find<toolkit::Component>(window);
        // Stops at the first frame in which the opening is over. A fixed wait here would hide a
        // guard that holds the window a little longer.
        WaitUntil([&] { return top.TimeToSettle() <= 0; }, "the opening", 1);
        EXPECT_TRUE(CanTap(window, target)) << window << ": no wait after the opening";
        if (std::string_view(window) == "WinSetting") {
            // One window also takes a real tap, followed by a single step: the switch must turn to
            // page 1 at once.
            Driver().Tap(CentreOf(Find(window, target)));
            Step();
            EXPECT_EQ(Page(window, "comContent.btnMusic.state"), 1) << "the switch took the tap";
        }
        // Put away before the next round, whose button lies in the scene beneath.
        Ui().CloseWindow(window, NavigationMode::None);
        Wait(1);
    }
}

// The windows of the first levels open at clears, under a finger that plays on.
class PlayingOn : public LevelFixture {
protected:
    void BeforeBoot() override { host = &ScriptedHost::Install<ConfirmingHost>(); }

    // Changes the shared rows in place, hence the const_cast, and has to run before the level is
    // played. The low counts bring both kinds of window up within one level.
    static void CrowdTheEarlyLevels() {
        for (const int level : {2, 3}) {
            auto& row = const_cast<LevelEarlyConfig&>(*LevelEarlyConfig::OfLevel(level));
            row.ShowVideoRedClearCount = {2, 5};
            row.ShowInflateClearCount = 4;
        }
    }

    // Every button of the window, as a finger that plays on would hit them in turn.
    static std::vector<Vec2> ButtonsOf(const toolkit::Element& element) {
        // Goes down the tree in drawing order and leaves out whatever is hidden, children
        // included. A button ends the descent, so it gives one point whatever it contains.
        std::vector<Vec2> points;
        if (!element.IsShown()) return points;
        if (dynamic_cast<const toolkit::Button*>(&element) != nullptr) return {CentreOf(element)};
        if (const auto* component = dynamic_cast<const toolkit::Component*>(&element)) {
            for (const toolkit::Element* child : component->ChildrenAsDrawn()) {
                const std::vector<Vec2> inner = ButtonsOf(*child);
                points.insert(points.end(), inner.begin(), inner.end());
            }
        }
        return points;
    }

    ConfirmingHost* host = nullptr;
};

// A bot plays the level, and whenever a window comes up the same finger goes on tapping across it
// at an unchanged pace. Nothing may be chosen in the whole run.
TEST_F(PlayingOn, WindowsThatOpenAtClearsTakeNothingFromTheTilesFinger) {
    Server().EditPlayer([](devserver::Player& player) { player.level = 3; });
    WaitForWindow("GameScene");
    CrowdTheEarlyLevels();
    WaitForLevel(3);
    QuanYiMediator::Instance().OnRestartOrStart();
    std::set<std::string> seen;
    // The limit ends the run even if the level is never passed; the checks on seen then tell
    // whether it got far enough.
    for (int tap = 0; tap < 400 && !Game().Passed(); ++tap) {
        std::string popup;
        for (const std::string& name : Windows()) {
            // These three are no offers and do not interrupt the play. If several others are open,
            // the last one listed is taken.
            if (name != "GameScene" && name != "WinNotice" && name != "WinFlyReward") popup = name;
        }
        if (popup.empty()) {
            const bot::Choice choice = bot::Choose(bot::Look(Board()), {});
            // Any other action leaves the board alone for this round, and the loop just waits one
            // pace.
            if (choice.action == bot::Action::Tap) TapTile(choice.cell);
        } else {
            // The finger plays on across every button of the window that came up, for five seconds, then the
            // window is put away so that the level goes on.
            const std::vector<Vec2> buttons = ButtonsOf(Find(popup));
            // Has to stop the test here, since the number of buttons is the divisor in the loop
            // below.
            ASSERT_FALSE(buttons.empty()) << popup;
            seen.insert(popup);
            for (int i = 0; i * kFingerPace < 5; ++i) {
                EXPECT_TRUE(IsOpen(popup)) << popup << " took a tap " << i;
                // Once the window is gone, further taps would land on whatever lies beneath it.
                if (!IsOpen(popup)) break;
                Driver().Tap(buttons[i % buttons.size()]);
                Wait(kFingerPace);
            }
            // Closed by code and not by a button, so that putting it away is no choice either.
            Ui().CloseWindow(popup, NavigationMode::None);
        }
        Wait(kFingerPace);
    }
    // Without these two the checks for zero below would also pass in a run where no offer ever
    // opened.
    EXPECT_TRUE(seen.contains("WinInflateRed")) << testing::PrintToString(seen);
    EXPECT_TRUE(seen.contains("WinQuanYiVideoRed")) << testing::PrintToString(seen);
    for (const char* path : kChoices) EXPECT_TRUE(Requests(path).empty()) << path;
    EXPECT_EQ(std::ranges::count_if(
                  host->calls,
                  [](const std::string& call) { return call == "Pay" || call == "Sign" || call.starts_with("Video"); }),
              0);
    EXPECT_FALSE(Player().IsSign());
}

}  // namespace
}  // namespace tessaly
