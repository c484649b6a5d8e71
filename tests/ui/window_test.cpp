/*
 * Opens small windows through the UI manager and checks the order of their hooks, their stacking,
 * and which of them gets a tap. Probe writes each hook into a story and counts taps, and the
 * classes derived from it differ in base, mask or animation. The manager finds windows by type, so
 * each role in a test needs a class of its own. Tests show a window, step until it is loaded and
 * past its tap guard, and then tap at screen positions, where the topmost window that takes taps
 * wins. A closed window object is kept and shown again, so its counters carry over until a test
 * resets them.
 */
#include "ui/window.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include "framework/data/app_setting.h"
#include "platform/engine/geometry.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/stage.h"
#include "ui/base_fgui_window.h"
#include "ui/bindings/fui_winTip.h"
#include "ui/tap_guard.h"
#include "ui/tweens.h"
#include "ui/ui_manager.h"
#include "ui/ui_window.h"
#include "ui_fixture.h"

namespace tessaly {
namespace {

// An event number for these tests; a Probe listens to it from AddEvent until it closes.
constexpr int kPing = 9000;

// Notes its hooks and the taps on its button.
template <class Base = BaseFGUIWindow>
class Probe : public Window<fui_winTip, int, Base> {
public:
    using Base::Showing;

    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // Empties the story as it is read, so the next check sees just the hooks that ran since.
    std::string TakeStory() { return std::exchange(story, ""); }

    int taps = 0;
    std::function<void()> onClose;

protected:
    void OnInitialize() override {
        this->view->tmp->tipComp->btn_iknow->OnClick().Add([this] { ++taps; });
        this->view->tmp->tipComp->btn_close->OnClick().Add({this, &Probe::Close});
    }
    void AddEvent() override {
        Note("add");
        this->Listen(kPing, [this] { Note("ping"); });
    }
    void RemoveEvent() override { Note("remove"); }
    // The base runs first and the note carries the data, so "show1" tells with which value the
    // window was shown.
    void OnShow() override {
        Base::OnShow();
        Note("show" + std::to_string(this->Args()));
    }
    void OnClose() override {
        Base::OnClose();
        Note("close" + std::to_string(this->Args()));
        // The function is taken out before it runs. It may show this window again, and a later
        // close then does not run it a second time.
        if (onClose) std::exchange(onClose, nullptr)();
    }
    void Note(const std::string& hook) { story += hook + " "; }

private:
    std::string story;
};

// Both have the same dialog in the same place, so a tap aimed at the button of one lands on
// whichever lies on top.
class Lower : public Probe<> {};
class Upper : public Probe<> {};
class FirstScene : public Probe<BaseFGUIScene> {};
class SecondScene : public Probe<BaseFGUIScene> {};

// Its dialog is out of the way, so that only a mask could block.
template <bool Masked>
class Aside : public Probe<> {
    // This replaces the OnInitialize of Probe, so the buttons are not wired and these windows
    // count no taps.
    void OnInitialize() override {
        SetShowMask(Masked);
        view->tmp->SetVisible(false);
    }
};
class Masked : public Aside<true> {};
class Unmasked : public Aside<false> {};

// Its close lasts until the test calls finish, which is empty before CloseAnimation has run. The
// opening animation is noted, and its callback is ignored.
class Animated : public Probe<>, public IUIAnimation {
public:
    void ShowAnimation(std::function<void()>) override { Note("appear"); }
    void CloseAnimation(std::function<void()> onComplete) override { finish = std::move(onComplete); }

    std::function<void()> finish;
};

class Windows : public UiFixture {
protected:
    // Until it takes taps.
    template <class T>
    T& Open(typename T::Data data = {}, int place = IUIManager::kOnTop, UILayer layer = UILayer::Normal) {
        // Show may return before the window is loaded. The steps cover the load, the opening and
        // the guard's wait, so that GetUI finds a window that is ready.
        Ui().Show<T>(std::move(data), place, layer);
        StepSeconds(kOpening + TapGuard::kShownSeconds);
        return *Ui().GetUI<T>();
    }

    static constexpr double kOpening = 0.5;  // Longer than the opening of the tip.

    // Goes through the stage by position, not to the element itself, so a mask or another window
    // above it can take the tap.
    static void Tap(const toolkit::Element* element) {
        toolkit::Stage::Current().Tap(element->GlobalBounds().Center());
    }
    static void TapButton(const auto& window) { Tap(window.GetView()->tmp->tipComp->btn_iknow); }

    // Lists the open windows from the bottom to the top, each name followed by a space.
    static std::string Stack() {
        std::string names;
        for (const auto& open : Manager().OpenWindows()) names += std::string(open.name) + " ";
        return names;
    }
};

TEST_F(Windows, HooksRunOnceAndInOrderAndAreAnnounced) {
    std::string announced;
    for (const auto event : {EventDefine::UI_OpenWindow, EventDefine::Ui_Hidewindow}) {
        // The event is captured by value because the loop variable is gone when the handler runs.
        System<IEventManager>().Subscribe(event, [&announced, event](const std::any& window) {
            EXPECT_EQ(std::any_cast<IUIWindow*>(window), Ui().GetUI<Lower>());
            announced += std::to_string(event.value) + " ";
        });
    }
    auto& window = Open<Lower>(1);
    // Showing an open window again swaps its data without running the hooks: the story has show1
    // but no show2, and the close then reports 2.
    Open<Lower>(2);
    System<IEventManager>().DispatchNow(kPing);
    EXPECT_EQ(window.TakeStory(), "enable add show1 ping ");

    Tap(window.GetView()->tmp->tipComp->btn_close);
    // The button has closed the window already, so this second close adds nothing to the story.
    // The ping after it finds no listener either.
    window.Close();
    System<IEventManager>().DispatchNow(kPing);
    Step();
    EXPECT_EQ(window.TakeStory(), "disable remove close2 ");
    EXPECT_FALSE(window.UntypedData().has_value());
    EXPECT_EQ(announced, "850 851 ");
}

TEST_F(Windows, AMaskDimsAndBlocksWhatLiesBelow) {
    auto& lower = Open<Lower>();
    // A point beside the dialog, where the mask alone changes the picture.
    const auto brightness = [] { return engine::MainScreen().Capture().At(360, 560).g; };
    const int lit = brightness();
    Open<Unmasked>();
    TapButton(lower);
    EXPECT_EQ(lower.taps, 1);
    EXPECT_EQ(brightness(), lit);

    Open<Masked>();
    TapButton(lower);
    EXPECT_EQ(lower.taps, 1);
    // The mask leaves a fifth of the light: a green of 100 would become 20, give or take 2.
    EXPECT_NEAR(brightness(), lit * 0.2, 2);

    Ui().Close<Masked>();
    StepSeconds(TapGuard::kRestSeconds);  // Below, a window that opened by itself waits for a rest.
    TapButton(lower);
    EXPECT_EQ(lower.taps, 2);
}

// A finger that stays down while time passes.
void Touch(engine::PointerPhase phase, const toolkit::Element* element) {
    // The screen takes pixels while the bounds are in stage units, hence the factor.
    const engine::Vec2 point = element->GlobalBounds().Center() * toolkit::Stage::Current().PixelsPerUnit();
    engine::MainScreen().SendPointer({phase, point});
}

TEST_F(Windows, AWindowThatOpensByItselfTakesNoTapWhileTheFingerStillPlays) {
    auto& lower = Open<Lower>();
    const auto* below = lower.GetView()->tmp->tipComp->btn_iknow;
    // The finger goes down before the window is shown and comes up over its button, which must not
    // count as a click there.
    Touch(engine::PointerPhase::Down, below);
    Ui().Show<Upper>();
    Step();
    auto& upper = *Ui().GetUI<Upper>();
    const auto* button = upper.GetView()->tmp->tipComp->btn_iknow;
    ASSERT_GT(upper.GetView()->TimeToSettle(), 0) << "the tip has an opening";
    EXPECT_TRUE(upper.IsSettling());
    // The guard is looked up by name among the children of the container, and its first child is
    // the hint.
    const auto* guard = dynamic_cast<const toolkit::Component*>(upper.GetContainer()->GetChild("tapGuard"));
    ASSERT_NE(guard, nullptr);
    const auto* hint = dynamic_cast<const toolkit::Component*>(&guard->GetChildAt(0));

    // A press from before it opened, and a finger that goes on tapping every 0.4 s: none reaches a button, and
    // each of those taps is told to look first.
    Touch(engine::PointerPhase::Up, button);
    // The taps go on for 25 x 0.4 = 10 s. Each one starts the rest anew, so the length of time
    // alone does not end the wait.
    for (int tap = 0; tap < 25; ++tap) {
        StepSeconds(0.4);
        Tap(button);
        EXPECT_TRUE(upper.IsSettling()) << "tap " << tap;
    }
    EXPECT_EQ(lower.taps + upper.taps, 0);
    EXPECT_TRUE(hint->IsShown());
    const auto veiled =
        engine::MainScreen().Capture().At(button->GlobalBounds().Center().x, button->GlobalBounds().Center().y);

    // After a rest the first tap counts at once, and the veil is gone.
    StepSeconds(TapGuard::kRestSeconds + 0.05);
    EXPECT_FALSE(upper.IsSettling());
    EXPECT_FALSE(hint->IsShown());
    const auto clear =
        engine::MainScreen().Capture().At(button->GlobalBounds().Center().x, button->GlobalBounds().Center().y);
    // Compares the sum of the three channels, which has to rise by more than 60 when the veil
    // goes.
    EXPECT_GT(clear.r + clear.g + clear.b, veiled.r + veiled.g + veiled.b + 60) << "the button was veiled";
    Tap(button);
    EXPECT_EQ(upper.taps, 1);
    // A tap that it took starts the rest again too: one finger never makes two choices in a row.
    StepSeconds(0.3);
    Tap(button);
    EXPECT_EQ(upper.taps, 1);
    StepSeconds(TapGuard::kRestSeconds + 0.05);
    Tap(button);
    EXPECT_EQ(upper.taps, 2);
    EXPECT_EQ(lower.taps, 0);
}

TEST_F(Windows, AWindowOpensByThePlayerOnlyFromAClickThatIsNoPlayMove) {
    auto& lower = Open<Lower>();
    auto* below = lower.GetView()->tmp->tipComp->btn_iknow;
    // Added beside the handler that counts taps, so the window now opens from within a click.
    below->OnClick().Add([] { Ui().Show<Upper>(); });
    for (const bool playMove : {false, true}) {
        below->SetPlayMove(playMove);
        Tap(below);
        StepSeconds(0.05);
        auto& upper = *Ui().GetUI<Upper>();
        // The second round gets the window of the first, with the tap that it counted there.
        upper.taps = 0;
        const double opening = upper.GetView()->TimeToSettle();
        // Steps just to the end of the opening. After a plain click the window is ready at once,
        // but after a play move it still waits for the finger to rest.
        StepSeconds(opening);
        EXPECT_EQ(upper.IsSettling(), playMove) << (playMove ? "a play move" : "a choice");
        TapButton(upper);
        EXPECT_EQ(upper.taps, playMove ? 0 : 1) << "in its first settled frame";
        Ui().Close<Upper>();
        // The lower window opened by itself and is covered no longer; the pause lets it take the
        // tap that begins the next round.
        StepSeconds(1);
    }
}

TEST_F(Windows, TheWaitComesAgainAtEveryShowingAndKeepsALock) {
    // Times count from the moment the window is open, with less than 0.3 s of opening left. A tap
    // 0.5 s after kShownSeconds is therefore past the wait, while one 0.1 s after it is expected
    // to come too early. In the last case the wait is over too, but its end must not lift the
    // lock.
    const struct {
        double after;
        bool locked;
        int taps;
    } cases[] = {
        {0.3 + TapGuard::kShownSeconds - 0.2, false, 0},
        {0.3 + TapGuard::kShownSeconds + 0.2, false, 1},
        {0.3 + TapGuard::kShownSeconds + 0.2, true, 0},
    };
    for (const auto& [after, locked, taps] : cases) {
        // Each round shows the same window again, so the second and third fail if the wait belongs
        // to the first showing alone.
        Ui().Show<Upper>();
        ASSERT_TRUE(StepUntil([] { return Ui().IsOpen<Upper>(); }));
        auto& window = *Ui().GetUI<Upper>();
        ASSERT_LT(window.GetView()->TimeToSettle(), 0.3);
        window.taps = 0;
        if (locked) window.Lock(true);
        StepSeconds(after);
        TapButton(window);
        EXPECT_EQ(window.taps, taps) << after << (locked ? ", locked" : "");
        Ui().Close<Upper>();
        Step();
    }
}

TEST_F(Windows, NeitherASceneNorAWindowWithoutTheMaskWaits) {
    Ui().Show<FirstScene>();
    Ui().Show<Unmasked>();
    ASSERT_TRUE(StepUntil([] { return Ui().IsOpen<FirstScene>() && Ui().IsOpen<Unmasked>(); }));
    auto& scene = *Ui().GetUI<FirstScene>();
    EXPECT_FALSE(scene.IsSettling());
    EXPECT_FALSE(Ui().GetUI<Unmasked>()->IsSettling());
    StepSeconds(0.5);
    // The unmasked window lies above the scene and lets the tap through.
    TapButton(scene);
    EXPECT_EQ(scene.taps, 1);
}

TEST_F(Windows, ALockedWindowIsDeafButStillBlocksAndACloseUnlocksIt) {
    auto& lower = Open<Lower>();
    auto& upper = Open<Upper>();
    Ui().Lock<Upper>(true);
    TapButton(upper);
    // The sum covers both faults: a locked window that reacts, and one that lets the tap fall
    // through to the window below.
    EXPECT_EQ(lower.taps + upper.taps, 0);

    Ui().Close<Upper>();
    TapButton(Open<Upper>());
    EXPECT_EQ(upper.taps, 1);
}

TEST_F(Windows, StackByLayerAndThenByPlace) {
    auto& upper = Open<Upper>({}, IUIManager::kOnTop, UILayer::Top);
    auto& lower = Open<Lower>();
    EXPECT_EQ(Stack(), "Lower Upper ");
    // Aimed at the lower button, but the upper window covers it and counts the tap.
    TapButton(lower);
    EXPECT_EQ(upper.taps, 1);

    // Showing it again moves the open window from the Top layer to the lowest place of the Normal
    // one.
    Open<Upper>({}, 0);
    EXPECT_EQ(Stack(), "Upper Lower ");
    TapButton(upper);
    EXPECT_EQ(lower.taps, 1);

    // With two windows 7 is past the end, and the window goes on top.
    Ui().SetSiblingIndex<Upper>(7);
    EXPECT_EQ(Stack(), "Lower Upper ");
    // An empty condition closes nothing, so the next call still finds both windows open.
    Ui().CloseAllByCondition({});
    Ui().CloseAllByCondition([&](IUIWindow& window) { return &window == &upper; });
    EXPECT_EQ(Stack(), "Lower ");
    Ui().CloseAll();
    EXPECT_EQ(Stack(), "");
    EXPECT_TRUE(Ui().IsOpenByPredicate([](IUIWindow&) { return true; }));

    // Max is not a layer to show in: the window stays closed and one error is logged.
    Open<Lower>({}, 0, UILayer::Max);
    EXPECT_EQ(Stack(), "");
    EXPECT_EQ(log.Errors().size(), 1U);
}

TEST_F(Windows, ASceneReplacesTheOneBeforeItEvenItself) {
    Open<Lower>();
    Open<FirstScene>();
    // The scene asks for the Top layer but ends up below Lower, as scenes keep to the bottom.
    auto& second = Open<SecondScene>(1, IUIManager::kOnTop, UILayer::Top);
    EXPECT_EQ(Stack(), "SecondScene Lower ");
    // Unlike a plain window, an open scene that is shown again is closed first, with its old data,
    // and then runs all its opening hooks.
    Open<SecondScene>(2);
    EXPECT_EQ(second.TakeStory(), "enable add show1 disable remove close1 enable add show2 ");
}

TEST_F(Windows, OverlappingFirstShowsLeaveOneWindowWithTheLastData) {
    Ui().Show<Lower>(1);
    // Closes the window while its first load is still running, so the next show overlaps with that
    // load. One warning and one child in the layer prove that just one of the two loads became a
    // window.
    Ui().Close<Lower>();
    EXPECT_FALSE(Ui().IsContains<Lower>());
    EXPECT_EQ(std::any_cast<int>(Open<Lower>(2).UntypedData()), 2);
    EXPECT_EQ(log.Count("连续调用的UI，类型名为Lower"), 1);
    EXPECT_EQ(Manager().GetLayer(UILayer::Normal).ChildCount(), 1);
}

class ViewLender final : public Window<fui_winTip> {
public:
    // Each OnInitialize overwrites this, so if the loser of two overlapping loads were initialised
    // last, its view would be found here.
    static inline const fui_winTip* lent = nullptr;

private:
    void OnInitialize() override { lent = view; }
};

// Turns a call that does not compile into the value false, so that the build itself can check
// which data a window refuses.
template <class T, class Value>
concept ShownWith = requires(IUIManager& ui, Value value) {
    ui.Show<T>(value);
};
static_assert(ShownWith<Lower, int> && !ShownWith<Lower, std::string> && !ShownWith<ViewLender, int>);

// The catalogue of the driver shows windows without knowing their classes.
TEST_F(Windows, DataOfAnotherTypeIsRefusedAndTheShownDataStays) {
    auto& window = Open<Lower>(1);
    EXPECT_THROW(window.SetUntypedData(std::string("one")), std::invalid_argument);
    EXPECT_EQ(std::any_cast<int>(window.UntypedData()), 1);
    window.SetUntypedData({});
    EXPECT_EQ(std::any_cast<int>(window.UntypedData()), 0) << "none stands for a default one";

    auto& plain = Open<ViewLender>();
    EXPECT_THROW(plain.SetUntypedData(1), std::invalid_argument);
    // A window without data has std::monostate as its type, and so accepts that value but not the
    // 1 above.
    EXPECT_NO_THROW(plain.SetUntypedData(std::monostate{}));
}

TEST_F(Windows, TheLoserOfOverlappingShowsHandsItsViewToNobody) {
    Ui().Show<ViewLender>();
    const auto& window = Open<ViewLender>();
    EXPECT_EQ(ViewLender::lent, window.GetView());
}

TEST_F(Windows, AWindowMayShowItselfAgainWhileItCloses) {
    auto& window = Open<Lower>(1);
    // The new show comes while CloseAll is still closing this window. It has to win: the window is
    // open again afterwards, with 2 as its data.
    window.onClose = [] { Ui().Show<Lower>(2); };
    Ui().CloseAll();
    Step();
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(std::any_cast<int>(window.UntypedData()), 2);
}

TEST_F(Windows, AnAnimatedWindowIsDeafUntilItsCloseHasPlayed) {
    auto& window = Open<Animated>();
    EXPECT_EQ(window.TakeStory(), "enable add show0 appear ");
    window.Close();
    // The closing animation is not over, so the window still counts as open although it takes no
    // more taps.
    TapButton(window);
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(window.taps, 0);
    window.finish();
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(Windows, DestroyingReleasesTheContainerAndForgetsTheScene) {
    auto& scene = Open<FirstScene>();
    // Destruction is put off for 2 s, and until then the mask goes on blocking the scene. The tap
    // after 2.1 s reaches it.
    Open<Masked>().Destroy(2);
    TapButton(scene);
    EXPECT_EQ(scene.taps, 0);
    StepSeconds(2.1);
    TapButton(scene);
    EXPECT_EQ(scene.taps, 1);
    Ui().LockAll(true);
    Ui().SetAllAlpha(0.5F);
    EXPECT_TRUE(Open<Masked>().IsOpen());
    Ui().Close<Masked>();

    Ui().Destroy<FirstScene>();
    StepSeconds(0.1);
    // The destroyed scene must have stopped listening, or the ping would reach a window that is
    // gone. Opening the second scene then must not try to close the first.
    System<IEventManager>().DispatchNow(kPing);
    EXPECT_EQ(Manager().GetLayer(UILayer::Bottom).ChildCount(), 0);
    Open<SecondScene>();
    EXPECT_EQ(Stack(), "SecondScene ");
    Ui().Clear();
    EXPECT_FALSE(Ui().IsContains<SecondScene>());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Windows, TweensEndWithTheirShowingAndWithTheirElement) {
    auto& window = Open<Lower>();
    toolkit::Element* dialog = window.GetView()->tmp;
    dialog->SetY(0);
    // Bound to this showing: half of the way, 30 of 60, is done after 30 steps, and closing the
    // window freezes it there.
    Tweens().Start(window.Showing(), MoveYTo(dialog, 60, 1, Ease::Linear));
    Step(30);
    window.Close();
    Step(30);
    EXPECT_NEAR(dialog->Y(), 30, 0.01);

    // This tween is not bound to a showing, so it can start on a closed window. It ends with its
    // element, without reporting completion.
    Tweens().Start(FadeTo(dialog, 0, 1)).OnComplete([] { ADD_FAILURE(); });
    Ui().Destroy<Lower>();
    StepSeconds(2);
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(Windows, TheDesignResolutionNeedsAllThreeSettingsAndTheMaskCoversTheScreen) {
    options.size = {1080, 2340};
    // The settings are read when the framework starts, so each change needs a Reboot before it
    // shows.
    System<AppSetting>().SetSetting("UIWidth", 540);
    Reboot();
    // The screen is 1080 wide, so a width of 540 gives a scale of 2 and a height of 2340 / 2 =
    // 1170. With one setting missing the width is 720, the scale 1.5 and the height 1560.
    EXPECT_EQ(Ui().Resolution(), (engine::Vec2{540, 1170}));

    System<AppSetting>().GetAllSetting().erase("UIMatchWidthOrHeight");
    Reboot();
    EXPECT_EQ(Ui().Resolution(), (engine::Vec2{720, 1560}));
    EXPECT_EQ(Open<Masked>().GetView()->GetChildAt(0).GlobalBounds(), (engine::Rect{0, 0, 720, 1560}));
}

}  // namespace
}  // namespace tessaly
