/*
 * Checks which elements a tap, a press or a key reaches, and what stays usable when elements are
 * moved, hidden or destroyed along the way. The Input fixture shows a small tree of main, panel
 * and ok, whose handlers append their names to `clicked`. Tap clears that list, taps and returns
 * it, so an expected list reads as the path of the click from the inside out.
 */
#include "platform/engine/input.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/screen.h"
#include "platform/toolkit/click.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/stage.h"
#include "platform/toolkit/text_input.h"
#include "toolkit/fixture.h"

namespace tessaly::toolkit {
namespace {

using Names = std::vector<std::string>;

class Input : public ToolkitTest {
protected:
    Input() {
        for (Element* element : {static_cast<Element*>(&main), &Child("panel"), &Child("panel.ok")}) {
            element->OnClick().Add([this](ClickEvent& event) { clicked.push_back(event.sender.Name()); });
        }
        main.SetName("main");
    }

    Element& Child(std::string_view path) { return *main.GetChild(path); }
    Names Tap(Vec2 point) {
        clicked.clear();
        stage.Tap(point);
        return clicked;
    }

    // The middle of the button, which covers x 100 to 200 and y 100 to 150, as the panel stands at
    // (100, 100).
    static constexpr Vec2 kOnButton{150, 125};
    Names clicked;
    // Show runs here, before the constructor's body, which needs `main` and its children.
    Component& main = Show(R"(
        "Ok": {"kind": "button", "size": [100, 50], "press": 0.5, "children": [{"image": "red"}]},
        "Panel": {"size": [200, 200], "controllers": {"tab": 2}, "children": [
            {"name": "ok", "use": "Ok", "pos": [0, 0], "selects": {"tab": 1}}, {"name": "shine", "graph": "rect"}]},
        "Main": {"size": [720, 600], "children": [
            {"name": "panel", "use": "Panel", "pos": [100, 100]},
            {"name": "field", "input": "", "rect": [0, 700, 300, 60]}]})");
};

TEST_F(Input, AClickBubblesUntilItIsStopped) {
    EXPECT_EQ(Tap(kOnButton), (Names{"ok", "panel", "main"}));
    EXPECT_EQ(main.GetChild<Component>("panel")->GetController("tab")->SelectedIndex(), 1);
    EXPECT_EQ(Tap({250, 250}), (Names{"panel", "main"}));
    // The panel's recording handler was added first and still runs, so "panel" is listed and main
    // is not.
    Child("panel").OnClick().Add([](ClickEvent& event) { event.StopPropagation(); });
    EXPECT_EQ(Tap(kOnButton), (Names{"ok", "panel"}));
}

TEST_F(Input, OnlyWhatIsShownTouchableAndOnTopIsHit) {
    // shine has no rect and fills the panel, and it comes after ok in the file, so it lies over
    // the button.
    Child("panel.shine").SetOpaque(true);
    EXPECT_EQ(Tap(kOnButton), (Names{"panel", "main"}));
    Child("panel.shine").SetVisible(false);
    EXPECT_EQ(Tap(kOnButton), (Names{"ok", "panel", "main"}));
    Child("panel").SetTouchable(false);
    EXPECT_EQ(Tap(kOnButton), Names{"main"});
}

// A plain component catches nothing itself, so only what it shows can be hit, however its children come and go.
TEST_F(Input, APlainComponentIsHitThroughWhatItShowsNow) {
    auto& box = main.AddChild(std::make_unique<Component>());
    Element& button = Child("panel.ok");
    // box has no recording handler, so its name is missing from the lists below.
    box.AddChildInPlace(button);
    Child("panel").SetVisible(false);
    EXPECT_EQ(Tap(kOnButton), (Names{"ok", "main"}));
    button.SetVisible(false);
    EXPECT_EQ(Tap(kOnButton), Names{"main"});
    button.SetVisible(true);
    main.SetVisible(false);
    main.SetVisible(true);
    EXPECT_EQ(Tap(kOnButton), (Names{"ok", "main"}));
    main.AddChildInPlace(button);
    EXPECT_EQ(Tap(kOnButton), (Names{"ok", "main"}));
    box.AddChildInPlace(button);
    // Moves the button to the index it already has, which must not cost it its hits.
    box.SetChildIndex(button, 0);
    EXPECT_EQ(Tap(kOnButton), (Names{"ok", "main"}));
    auto owned = Detach(button);
    EXPECT_EQ(Tap(kOnButton), Names{"main"});
    box.AddChild(std::move(owned)).SetPosition({100, 100});
    EXPECT_EQ(Tap(kOnButton), (Names{"ok", "main"}));
}

TEST_F(Input, HitsFollowScaleRotationAndTheScreen) {
    stage.SetDesignResolution({360, 640}, MatchMode::Width);
    Child("panel").SetRotation(90);
    Child("panel").SetScale(0.5F);
    EXPECT_EQ(Tap(kOnButton), Names{"main"});
    // The panel turns and shrinks about its centre, (200, 200). The button's centre lies at (-50,
    // -75) from there; the quarter turn makes that (75, -50) and the scale of 0.5 makes it (37.5,
    // -25), which gives (237.5, 175).
    EXPECT_EQ(Tap({237, 175}), (Names{"ok", "panel", "main"}));
    Child("panel").SetScale(0);
    EXPECT_EQ(Tap({200, 200}), Names{"main"});
}

TEST_F(Input, APressShrinksAButtonAndCountsOnlyIfItEndsThere) {
    engine::MainScreen().SendPointer({engine::PointerPhase::Down, {105, 105}});
    // At half size the button covers just x 125 to 175, so its corner shows the ground.
    EXPECT_EQ(PixelAt(105, 105), kGround);
    engine::MainScreen().SendPointer({engine::PointerPhase::Up, {105, 105}});
    EXPECT_EQ(std::exchange(clicked, {}).size(), 3U) << "the touch area does not shrink";
    engine.StepSeconds(0.2);
    EXPECT_EQ(PixelAt(105, 105), kRed);

    // Both ends lie on the panel, yet the panel must get no click either.
    Drag(kOnButton, {250, 250});
    engine::MainScreen().SendPointer({engine::PointerPhase::Down, kOnButton});
    engine::MainScreen().SendPointer({engine::PointerPhase::Cancel, kOnButton});
    EXPECT_EQ(clicked, Names{});
}

TEST_F(Input, AHandlerMayDestroyWhatWasClicked) {
    const Ref<Element> button = &Child("panel.ok");
    button->OnClick().Add([&] { Child("panel").RemoveFromParent(); });
    // The panel goes while its button's click is still bubbling; the click skips it and reaches
    // main.
    EXPECT_EQ(Tap(kOnButton), (Names{"ok", "main"}));
    EXPECT_FALSE(button);
    engine.Step();
}

TEST_F(Input, ADisposedElementIsGoneAtOnceButLastsTheFrame) {
    Element& button = Child("panel.ok");
    const Ref<Element> weak = &button;
    Child("panel").Dispose();
    EXPECT_FALSE(weak);
    // The element lasts until the frame ends, so the reference can be read here but not after
    // Step().
    EXPECT_EQ(button.Name(), "ok");
    EXPECT_EQ(Tap(kOnButton), Names{"main"});
    engine.Step();
}

TEST_F(Input, AnElementMovesBetweenParents) {
    Element& button = Child("panel.ok");
    main.AddChildInPlace(button);
    EXPECT_EQ(button.Position(), (Vec2{100, 100}));
    EXPECT_EQ(Tap(kOnButton), (Names{"ok", "main"}));
    EXPECT_THROW(main.GetChild<Component>("panel")->AddChild(main), std::invalid_argument);

    const auto owned = Detach(button);
    EXPECT_FALSE(owned->IsShown());
    // `owned` still holds the element, so it has to be moved in as a pointer, not passed by
    // reference.
    EXPECT_THROW(main.AddChild(*owned), std::invalid_argument);
}

TEST_F(Input, ATextInputEditsByWholeCharactersWhileItHasTheFocus) {
    auto& field = *main.GetChild<TextInput>("field");
    engine::Screen& screen = engine::MainScreen();
    int submitted = 0;
    field.OnSubmit().Add([&] { ++submitted; });

    screen.SendText("x");
    stage.Tap({10, 710});
    // The newline neither enters the text nor submits it. Left and Backspace then remove 石,
    // leaving 宝a, and Backspace after Home finds nothing to remove.
    screen.SendText("宝石a\n");
    for (const auto key : {engine::Key::Left, engine::Key::Backspace, engine::Key::Home, engine::Key::Backspace}) {
        screen.SendKey(key);
    }
    screen.SendText("红");
    EXPECT_EQ(field.Text(), "红宝a");
    // The caret stands after 红, so this removes 宝.
    screen.SendKey(engine::Key::Delete);
    screen.SendKey(engine::Key::Enter);
    // Enter has given up the focus, so this text goes nowhere.
    screen.SendText("x");
    EXPECT_EQ(field.Text(), "红a");
    EXPECT_EQ(submitted, 1);
}

}  // namespace
}  // namespace tessaly::toolkit
