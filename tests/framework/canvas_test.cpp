/*
 * Shows windows on a real canvas and checks them by the pixels of the captured screen and by
 * simulated taps. CanvasManager builds windows from templates held as JSON, and ButtonWindow
 * counts taps and records its hooks. The tests cover stacking, fading, the history behind Back(),
 * destruction, animations and scaling. The chosen points depend on the sizes in the templates, so
 * both have to be changed together.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/app.h"
#include "framework/data/app_setting.h"
#include "framework/scenes/scene_util.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/canvas_graphics.h"
#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/engine/world.h"
#include "support/framework_fixture.h"
#include "ui/canvas/base_ui_manager.h"
#include "ui/canvas/base_ui_window.h"
#include "ui/ui_manager.h"
#include "ui/ui_window.h"

namespace tessaly {
namespace {

using Calls = std::vector<std::string>;
using engine::Vec2;

constexpr Vec2 kCenter{360, 640};
// Outside both buttons, but under Blue's sheet.
constexpr Vec2 kCorner{5, 5};
constexpr engine::Pixel kRed{255, 0, 0, 255};
constexpr engine::Pixel kBlue{0, 0, 255, 255};
// What a capture shows where no window is drawn.
constexpr engine::Pixel kGround{0, 0, 0, 255};

// Each hook also notes what Active() says while it runs, which tells whether the flag changes
// before or after the hook.
class ButtonWindow : public BaseUIWindow {
public:
    using BaseUIWindow::AssignActive;

    int taps = 0;
    Calls calls;

private:
    void OnInitialize() override {
        // Every template used with such a window needs a child "button" with a CanvasButton, since
        // neither lookup is checked.
        GetSceneObject()->Find("button")->GetComponent<engine::CanvasButton>()->OnClick.Add([this] { ++taps; });
    }
    void OnEnable() override { calls.emplace_back(Active() ? "enable on" : "enable off"); }
    void OnDisable() override { calls.emplace_back(Active() ? "disable on" : "disable off"); }
    void OnDestroy() override { calls.emplace_back("destroy"); }
};

// A red button of 200 x 100 in the middle of the screen.
class Red final : public ButtonWindow {};
// A blue one with a text, over an invisible sheet that covers the screen.
class Blue final : public ButtonWindow {};
// No template is provided under this name, so it can never be created.
class Missing final : public ButtonWindow {};

class Animated final : public ButtonWindow, public IUIAnimation {
public:
    // Holds the completion of the latest animation in place of playing one, so that the test
    // decides when it ends. A new animation overwrites it.
    std::function<void()> finish;

private:
    void ShowAnimation(std::function<void()> onComplete) override { finish = std::move(onComplete); }
    void CloseAnimation(std::function<void()> onComplete) override { finish = std::move(onComplete); }
};

// Inactive in the template, so the window is seen only if showing it activates the object. Around
// the centre (360, 640) the button covers x 260 to 460 and y 590 to 690.
constexpr const char* kRedTemplate = R"({"name": "red", "active": false, "components": [{"type": "CanvasGroup"}],
    "children": [{"name": "button", "components": [{"type": "RectTransform", "size": [200, 100]},
        {"type": "CanvasPanel", "color": "#FF0000"}, {"type": "CanvasButton"}]}]})";
// The button stretches over the width less 40 and sits 50 above the middle. At a scale of one it
// covers y 510 to 670, so it overlaps Red at the centre and stands alone at (30, 590).
constexpr const char* kBlueTemplate =
    R"({"name": "blue", "components": [{"type": "CanvasGroup"}, {"type": "EmptyRayCast"}],
    "children": [{"name": "button", "position": [0, -50, 0],
        "components": [{"type": "RectTransform", "anchor": [0, 0.5, 1, 0.5], "size": [-40, 160]},
            {"type": "CanvasPanel", "color": "#0000FF", "radius": 20}, {"type": "CanvasButton"}],
        "children": [{"name": "title", "components": [{"type": "CanvasText", "text": "确定", "fontSize": 48}]}]}]})";

class CanvasManager final : public BaseUIManager {
    [[nodiscard]] std::string_view Name() const override { return "CanvasManager"; }

    std::unique_ptr<IUIWindow> CreateUI(WindowClass type) override {
        // The type's name doubles as the name of the template. Without a template there is no
        // window, and the caller gets null.
        const auto original = engine::Resources().Load<engine::SceneObject>(type.name);
        if (!original) return nullptr;
        auto window = type.create();
        // Works on a copy, so the template can serve again after the window is destroyed.
        window->Initialize(&engine::MainWorld().Instantiate(*original));
        return window;
    }
};

// What lies below the canvas on the screen.
struct Ground final : engine::ScreenLayer {
    // Below the canvas, so it gets only the pointer events that no window takes. It must be
    // removed before it dies, as the screen outlives it.
    Ground() { engine::MainScreen().AddLayer(*this, -1); }
    ~Ground() override { engine::MainScreen().RemoveLayer(*this); }
    void Draw(engine::Painter& /*painter*/) override {}
    // Always true, as the count is raised first: every event that arrives is counted and claimed.
    bool OnPointer(const engine::PointerEvent& /*event*/) override { return ++events > 0; }

    int events = 0;
};

class CanvasWindows : public FrameworkFixture {
protected:
    // Runs at each boot, so `ui` points to the new manager after a Reboot().
    void RegisterSystems() override {
        FrameworkFixture::RegisterSystems();
        ui = &App::CreateSystem<CanvasManager>();
        engine::Resources().Provide("Red", kRedTemplate);
        engine::Resources().Provide("Animated", kRedTemplate);
        engine::Resources().Provide("Blue", kBlueTemplate);
    }

    static engine::Pixel PixelAt(Vec2 point) {
        return engine::MainScreen().Capture().At(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    static void Tap(Vec2 point) { engine::MainScreen().Tap(point); }

    BaseUIManager* ui = nullptr;
};

TEST_F(CanvasWindows, AreDrawnAndTappedByLayerAndSiblingOrder) {
    Ground ground;
    ui->Show<Red>({}, -1, UILayer::Top);
    Tap(kCorner);
    // A tap is two events, down and up. Both pass by Red, whose button does not reach the corner.
    EXPECT_EQ(ground.events, 2);
    ui->Show<Blue>();
    // Blue is shown later, but the Top layer keeps Red above it.
    EXPECT_EQ(PixelAt(kCenter), kRed);
    EXPECT_EQ(PixelAt({30, 590}), kBlue);
    EXPECT_EQ(PixelAt(kCorner), kGround);
    Tap(kCenter);
    Tap(kCorner);
    EXPECT_EQ(ui->GetUI<Red>()->taps, 1);
    EXPECT_EQ(ground.events, 2) << "the invisible sheet blocks";

    // Showing an open window again moves it: index 0, without the Top layer, puts Red below Blue.
    ui->Show<Red>({}, 0);
    EXPECT_EQ(PixelAt(kCenter), kBlue);
    int inked = 0;
    const engine::Image picture = engine::MainScreen().Capture();
    // Two characters of size 48 centred on 360 span x 312 to 408. The button's blue has no red in
    // it, so a red value above 128 must come from the text.
    for (int x = 312; x < 408; ++x) inked += picture.At(x, 590).r > 128;
    EXPECT_GT(inked, 10) << "the text is in the middle of its button";
    Tap({360, 590});
    EXPECT_EQ(ui->GetUI<Blue>()->taps, 1);

    ui->SetSiblingIndex<Red>(-1);
    EXPECT_EQ(PixelAt(kCenter), kRed);
    engine::MainScreen().SendPointer({engine::PointerPhase::Down, kCenter});
    // Pressed on Red but released over Blue, so neither button counts a tap. With the lock after
    // it, the sum stays at one each.
    engine::MainScreen().SendPointer({engine::PointerPhase::Up, {30, 590}});
    ui->Lock<Red>(true);
    Tap(kCenter);
    EXPECT_EQ(ui->GetUI<Red>()->taps + ui->GetUI<Blue>()->taps, 2) << "a slip or a lock makes no tap";
}

TEST_F(CanvasWindows, FadeAndRedrawOnlyAfterAChange) {
    ui->Show<Red>();
    SceneUtil::Load("Loading");
    Step();
    // Drawing clears the mark. The step after it changes nothing, so the screen has to stay valid.
    engine::MainScreen().DrawIfInvalid();
    Step();
    EXPECT_FALSE(engine::MainScreen().IsInvalid());
    ui->SetAlpha<Red>(0.5F);
    ui->Root().SetLayerAlpha(UILayer::Normal, 0.5F);
    Step();
    EXPECT_TRUE(engine::MainScreen().IsInvalid());
    // The alphas of window and layer multiply: 0.5 * 0.5 * 255 is about 64 over the black ground.
    EXPECT_NEAR(PixelAt(kCenter).r, 64, 2);
    engine::MainWorld().Find("UIRoot")->SetLayer("Unseen");
    EXPECT_EQ(PixelAt(kCenter), kGround);
}

// Three steps are recorded: show Red, show Blue, close Red. Showing with NavigationMode::None,
// CloseAll() and the failed Show() add none.
TEST_F(CanvasWindows, BackUndoesEachShowAndCloseInTurn) {
    ui->Show<Red>(7, -1, UILayer::Top);
    ui->Show<Blue>();
    ui->Close<Red>();
    ui->Show<Red>(8, -1, UILayer::Bottom, NavigationMode::None);
    ui->CloseAll();
    ui->Show<Missing>();
    EXPECT_FALSE(ui->IsContains<Missing>());

    ui->Back();
    EXPECT_TRUE(ui->IsOpen<Red>());
    // Undoing the close brings Red back with its data 7 and layer Top, not with the 8 and Bottom
    // of the unrecorded show.
    EXPECT_EQ(std::any_cast<int>(ui->GetUI<Red>()->UntypedData()), 7);
    EXPECT_EQ(ui->GetUI<Red>()->Layer(), UILayer::Top);
    ui->Show<Blue>({}, -1, UILayer::Normal, NavigationMode::None);
    // The first Back() closes Blue, the second closes Red, and the third finds nothing left to
    // undo.
    for (const auto& [red, blue] : {std::pair{true, false}, {false, false}, {false, false}}) {
        ui->Back();
        EXPECT_EQ(std::pair(ui->IsOpen<Red>(), ui->IsOpen<Blue>()), std::pair(red, blue));
    }
}

TEST_F(CanvasWindows, ADestroyedOneLeavesTheHistoryAndIsMadeAnew) {
    ui->Show<Blue>();
    ui->Show<Red>();
    Tap(kCenter);
    const Red* first = ui->GetUI<Red>();
    ui->Destroy<Red>();
    // Read before the next step, while the window still exists; `first` must not be used after
    // that. Destroying an open window does not run OnDisable().
    EXPECT_EQ(first->calls, Calls{"destroy"});
    Step(3);
    // Red's step left the history with it, so this one undoes the showing of Blue.
    ui->Back();
    EXPECT_FALSE(ui->IsOpen<Blue>());
    EXPECT_EQ(PixelAt(kCenter), kGround);

    ui->Show<Red>();
    EXPECT_EQ(ui->GetUI<Red>()->taps, 0);
    // The window ends itself after a delay, without the manager being asked. The Show() that
    // follows must still notice and create a new one.
    ui->GetUI<Red>()->Destroy(1.0F);
    StepSeconds(1.1);
    EXPECT_EQ(PixelAt(kCenter), kGround);
    ui->Show<Red>();
    EXPECT_EQ(PixelAt(kCenter), kRed);
}

TEST_F(CanvasWindows, AnAnimatedOneIsLockedUntilItsLatestAnimationEnds) {
    ui->Show<Animated>();
    Animated& window = *ui->GetUI<Animated>();
    Tap(kCenter);
    window.finish();
    Tap(kCenter);
    ui->Close<Animated>();
    Tap(kCenter);
    EXPECT_EQ(window.taps, 1);

    // A copy of the close's completion. Back() reopens the window with a new animation, so this
    // older completion must no longer close it.
    const auto overtakenClose = window.finish;
    ui->Back();
    overtakenClose();
    EXPECT_TRUE(window.IsOpen());
    ui->Back();
    window.finish();
    EXPECT_FALSE(window.IsOpen());
}

// Preload(), Close() and Show() leave no entry. SetActive() changes the flag before the hook,
// hence "enable on" and "disable off". AssignActive() runs the hook first, hence "disable on" and
// "enable off", and its first call, which changes nothing, runs none.
TEST_F(CanvasWindows, OnlyTheTwoSwitchesRunHooks) {
    ui->Preload<Blue>();
    Blue& window = *ui->GetUI<Blue>();
    ui->Close<Blue>();
    ui->Show<Blue>();
    for (const bool active : {true, false, true}) window.SetActive(active);
    for (const bool active : {true, false, true}) window.AssignActive(active);
    EXPECT_EQ(window.calls, (Calls{"enable on", "disable off", "enable on", "disable on", "enable off"}));
}

TEST_F(CanvasWindows, ScaleByTheSettingsAndStoreThoseThatAreMissing) {
    auto& settings = System<AppSetting>().GetAllSetting();
    settings = {{"UIWidth", {.IntValue = 640}}};
    UIRoot defaults;
    defaults.Initialize();
    // With the height missing, width and height are both reset to the defaults, so the 640 is
    // overwritten.
    EXPECT_EQ(std::pair(settings["UIWidth"].IntValue, settings["UIHeight"].IntValue), std::pair(1920, 1080));
    EXPECT_TRUE(settings.contains("UIMatchWidthOrHeight"));
    EXPECT_FLOAT_EQ(defaults.Resolution().x, 1920);

    settings["UIHeight"].IntValue = 640;
    settings["UIMatchWidthOrHeight"].FloatValue = 1;
    Reboot();
    // A match of 1 lets the height decide: 1280 pixels for 640 units is a scale of 2, which leaves
    // 360 units of width. Red's button then reaches 200 pixels to each side and 100 up and down,
    // so an offset of 190 hits and 210 misses.
    EXPECT_EQ(ui->Resolution(), (Vec2{360, 640}));
    ui->Show<Red>();
    EXPECT_EQ(PixelAt(kCenter + Vec2{190, 90}), kRed);
    Tap(kCenter + Vec2{190, 90});
    Tap(kCenter + Vec2{210, 90});
    EXPECT_EQ(ui->GetUI<Red>()->taps, 1);
}

}  // namespace
}  // namespace tessaly
