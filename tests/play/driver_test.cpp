/*
 * Sends the driver's text commands to a running game and checks both the JSON answers and what the
 * game did. Ask carries a line to the driver and parses the answer, while the fixture steps
 * frames, shows windows and looks into the save folder behind the driver's back. Positions that
 * one command reports are fed back as arguments of tap, press and release, so the tests also hold
 * these commands to one coordinate system. The list of binding classes is compared with a table
 * parsed from kBoundMembers, and the serving loop is run on string streams.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "driver/commands.h"
#include "platform/base/file.h"
#include "platform/base/json.h"
#include "platform/engine/clock.h"
#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "play/bound_members.h"
#include "support/game_fixture.h"
#include "ui/bindings/fui_winTip.h"
#include "ui/tap_guard.h"
#include "ui/ui_manager.h"
#include "ui/ui_window.h"
#include "ui/window.h"

namespace tessaly {
namespace {

// Its button does nothing but close the window, so IsOpen alone tells whether a tap reached the
// button.
class DrivenTip final : public Window<fui_winTip> {
    void OnInitialize() override {
        view->tmp->t_value->SetText("你好");
        view->tmp->tipComp->btn_iknow->OnClick().Add({this, &DrivenTip::Close});
    }
};

class Commands : public GameFixture {
protected:
    void SetUp() override { Step(); }
    // The answer is parsed at once, so a refused or unreadable line must also be answered in valid
    // JSON.
    Json Ask(const std::string& line) { return ParseJson(driver::Answer(Driver(), line)); }
};

TEST_F(Commands, AScriptFindsAButtonInTheViewAndTapsIt) {
    Ui().Show<DrivenTip>({}, IUIManager::kOnTop, UILayer::Overlay);
    Ask("wait 2");
    ASSERT_EQ(Ask("windows")["windows"].back(), "DrivenTip");

    const Json view = Ask("view DrivenTip");
    std::map<std::string, Json> elements;
    // Elements are keyed by their dotted path of member names, so each can be looked up regardless
    // of its order in the answer.
    for (const Json& element : view["elements"]) elements[element["path"]] = element;
    EXPECT_EQ(elements["tmp.t_value"]["text"], "你好");
    EXPECT_EQ(elements["tmp.tipComp"]["controllers"]["HideIKown"], 0);
    const auto [x, y, width, height] = elements["tmp.tipComp.btn_iknow"]["rect"].get<std::array<int, 4>>();

    // First a tap that must miss: a rect of 100, 200, 80, 40 gives the point 95 220, just left of
    // the button, while the later tap goes to its middle, 140 220.
    Ask("tap " + std::to_string(x - 5) + " " + std::to_string(y + height / 2));
    EXPECT_TRUE(IsOpen("DrivenTip"));
    Ask("wait 0.7");  // It opened by itself, so a tap counts only after a rest.
    Ask("tap " + std::to_string(x + width / 2) + " " + std::to_string(y + height / 2));
    EXPECT_FALSE(IsOpen("DrivenTip"));
}

TEST_F(Commands, AWindowThatOpensUnderAFingerTakesNoneOfItsTaps) {
    WaitForWindow("GameScene");
    WaitUntil([&] { return !Ask("board")["tiles"].empty(); }, "the board");
    const Json board = Ask("board");
    // The same tile's position serves as the place of every touch below, and the assertion guards
    // the dereference of the iterator.
    const auto lit = std::ranges::find_if(board["tiles"], [](const Json& tile) { return tile["lit"] == true; });
    ASSERT_NE(lit, board["tiles"].end());
    const std::string point = std::to_string((*lit)["x"].get<int>()) + " " + std::to_string((*lit)["y"].get<int>());
    const auto tiles = board["tiles"].size();

    // The finger comes down on a tile, and the window opens with its button right there.
    Ask("press " + point);
    Ui().Show<DrivenTip>({}, IUIManager::kOnTop, UILayer::Overlay);
    WaitUntil([] { return IsOpen("DrivenTip"); }, "the window");
    auto& button = Find("DrivenTip", "tmp.tipComp.btn_iknow");
    const engine::Vec2 tile{(*lit)["x"].get<float>(), (*lit)["y"].get<float>()};
    // The tile's point is converted into the space of the button's parent, and half the size is
    // taken off to centre the button there. A point of 300, 500 and a button of 200 by 80 give the
    // position 200, 460.
    button.SetPosition(button.Parent()->GlobalToLocal(tile) - button.Size() / 2);
    const double opening = Find<toolkit::Component>("DrivenTip").TimeToSettle();
    // Waiting past the opening and the guard's own time leaves the early press as the only reason
    // for the release to do nothing.
    Wait(opening + TapGuard::kShownSeconds + 0.5);
    Ask("release " + point);
    EXPECT_TRUE(IsOpen("DrivenTip")) << "the press began before the window";

    // Closes the window and shows it again, so that its time on screen starts anew. The button is
    // not moved again: the tap counts on the reshown window keeping the position set above, which
    // the call that expects a closed window confirms.
    const auto tapSoonAfter = [&](double seconds) {
        Ui().CloseWindow("DrivenTip", NavigationMode::None);
        Ui().Show<DrivenTip>({}, IUIManager::kOnTop, UILayer::Overlay);
        Step();
        Wait(Find<toolkit::Component>("DrivenTip").TimeToSettle() + seconds);
        Ask("tap " + point);
        return IsOpen("DrivenTip");
    };
    EXPECT_TRUE(tapSoonAfter(TapGuard::kShownSeconds - 0.1)) << "too soon after it was shown";
    EXPECT_FALSE(tapSoonAfter(TapGuard::kShownSeconds + 0.1));
    EXPECT_EQ(Ask("board")["tiles"].size(), tiles) << "no tap reached the tile either";
}

// Half a second at 60 frames a second gives the 30 frames, and skip must add none. The clock moves
// by both: 500 ms and 3,600,000 ms.
TEST_F(Commands, WaitRunsFramesAndSkipOnlyMovesTheClocks) {
    const auto frames = engine::Time().FrameCount();
    const auto start = engine::Time().UnixTimeMs();
    Ask("wait 0.5");
    Ask("skip 3600");
    EXPECT_EQ(engine::Time().FrameCount() - frames, 30);
    EXPECT_NEAR(static_cast<double>(engine::Time().UnixTimeMs() - start), 3'600'500, 1);
}

TEST_F(Commands, AMistakeIsAnsweredAndTheRunGoesOn) {
    AllowError("shot.png");
    // The lines cover an unknown command, missing, malformed, negative and huge numbers, too few
    // and too many arguments, unknown windows, a path that cannot be written and bytes that are
    // not UTF-8.
    for (const char* line : {"dance", "wait", "wait soon", "wait -1", "wait 1e30", "tap 1", "tap 1 2 3", "windows now",
                             "view Nowhere", "show Nowhere", "close Nowhere", "shot /dev/null/shot.png", "\xff\xfe"}) {
        const Json answer = Ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer.contains("error")) << line;
    }
    // A leading blank, a tab between the words and a carriage return at the end must all be
    // accepted, and the driver must still work after the mistakes above.
    EXPECT_EQ(Ask(" wait\t0.1\r")["ok"], true);
}

TEST_F(Commands, PauseAnswersOnceTheSavesAreOnDiskAndShotDrawsTheScreen) {
    Ask("pause");
    // No frame is waited for here, so the files must be written before pause is answered.
    EXPECT_TRUE(FileExists(dataDir / "Save/GameSetting.bytes"));
    EXPECT_TRUE(FileExists(dataDir / "Save/LocalData/GameData.bytes"));
    EXPECT_EQ(Ask("tap 1 1")["ok"], false);
    Ask("resume");
    EXPECT_EQ(Ask("tap 1 1")["ok"], true);

    // The file name contains a blank, so shot has to take the rest of the line as one path.
    Ask("shot " + dataDir / "a shot.png");
    EXPECT_EQ(engine::Image::Decode(ReadFile(dataDir / "a shot.png")).value().Height(), 1280);
}

// By class and member, the position.
std::map<std::string, std::map<std::string, int>> PromisedMembers() {
    std::map<std::string, std::map<std::string, int>> classes;
    // Points into the map at the class being filled, which stays valid as std::map grows. It is
    // null at first, so the text must begin with a class.
    std::map<std::string, int>* members = nullptr;
    std::istringstream words(kBoundMembers);
    for (std::string word; words >> word;) {
        // A word with a colon opens a class and one with an equals sign adds a member to it: "tip:
        // a=0 b=1" becomes fui_tip with a at 0 and b at 1.
        const std::size_t mark = word.find_first_of(":=");
        if (word[mark] == ':') {
            members = &classes["fui_" + word.substr(0, mark)];
        } else {
            members->emplace(word.substr(0, mark), std::stoi(word.substr(mark + 1)));
        }
    }
    // The 201 layers, layer_0 to layer_200, are generated here, each at the position of its own
    // number.
    for (int layer = 0; layer <= 200; ++layer) classes["fui_MainBox"]["layer_" + std::to_string(layer)] = layer;
    return classes;
}

TEST_F(Commands, ComponentsBuildsEveryBindingClassWithItsMembersInPlace) {
    const Json components = Ask("components").at("components");
    const auto promised = PromisedMembers();
    int found = 0;
    for (const auto& [name, members] : promised) {
        ASSERT_TRUE(components.contains(name)) << name;
        for (const auto& [member, position] : members) {
            // A missing member reads as -1, which fails the comparison just as a misplaced one
            // does.
            EXPECT_EQ(components.at(name).value(member, -1), position) << name << "." << member;
            ++found;
        }
    }
    // Every promised class was found above, so equal sizes mean that the answer holds no further
    // class. The fixed totals keep a table that was parsed short from passing.
    EXPECT_EQ(components.size(), 175);
    EXPECT_EQ(promised.size(), 175);
    EXPECT_EQ(found, 750);
}

TEST_F(Commands, EveryWindowOfTheCatalogOpensAndCloses) {
    WaitForWindow("GameScene");
    const auto windows = Ask("catalog").at("windows").get<std::set<std::string>>();
    EXPECT_EQ(windows.size(), 45);
    for (const std::string& window : windows) {
        EXPECT_EQ(Ask("show " + window)["ok"], true) << window;
        EXPECT_TRUE(IsOpen(window)) << window;
        Ask("wait 0.2");
        // The window must be gone as soon as close is answered, as no frame is waited for before
        // the check.
        Ask("close " + window);
        EXPECT_FALSE(IsOpen(window)) << window;
    }
}

TEST_F(Commands, ServingEndsAtQuitOrAtTheEndOfInput) {
    // The first script must stop at quit without running the last wait, and its blank line is no
    // command. The second ends without a newline, and its last command must still be answered.
    for (const char* script : {"wait 0.1\n\nquit\nwait 1\n", "wait 0.1\nwindows"}) {
        Restart();
        // Earlier saves are removed, so the file found at the end must have been written while
        // serving.
        std::filesystem::remove_all(dataDir / "Save");
        std::istringstream input(script);
        std::ostringstream output;
        driver::Serve(Driver(), input, output);
        EXPECT_EQ(std::ranges::count(output.str(), '\n'), 2) << script;
        EXPECT_TRUE(FileExists(dataDir / "Save/GameSetting.bytes")) << script;
    }
}

}  // namespace
}  // namespace tessaly
