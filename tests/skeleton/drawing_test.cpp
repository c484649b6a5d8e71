/*
 * Compiles small animations from JSON and SVG, decodes them into a template, and checks the drawn
 * result pixel by pixel. Load builds the figure, the tests play and advance it, and At captures
 * the screen, which calls back into Draw. The fixture is itself a screen layer, so a figure must
 * be loaded before the first capture.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "animation/compiler.h"
#include "platform/base/file.h"
#include "platform/engine/engine.h"
#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/engine/painter.h"
#include "platform/engine/screen.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_template.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace tessaly::skeleton {
namespace {

using engine::Pixel;
using engine::Vec2;

// Opaque black, the bare screen, and not a transparent pixel.
constexpr Pixel kNothing{0, 0, 0, 255};
constexpr Pixel kPureRed{255, 0, 0, 255};
constexpr Pixel kPureBlue{0, 0, 255, 255};

// Compiles an animation with squares of 20 units, and draws it around the middle of a black screen.
class Drawing : public testing::Test, public engine::ScreenLayer {
protected:
    Drawing() {
        for (const std::string color : {"red", "blue", "white"}) {
            WriteFile(folder / (color + ".svg"), R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                                                 R"(<rect width="20" height="20" fill=")" +
                                                     color + R"("/></svg>)");
        }
        // The members are already built when the constructor body runs, so the screen exists by
        // now.
        engine::MainScreen().AddLayer(*this);
    }
    // Taken off the screen before the members go, or the screen would keep a layer whose figure is
    // destroyed.
    ~Drawing() override { engine::MainScreen().RemoveLayer(*this); }

    std::string Compile(const std::string& text) {
        WriteFile(folder / "effect.json", text);
        // Needs the rsvg-convert program on the machine to turn the SVG files into pictures.
        return animation_tools::CompileAnimation("rsvg-convert", folder / "effect.json", folder / "scratch").bytes;
    }

    // The template is kept beside the figure so that tests can read its skins or build more
    // skeletons from it.
    void Load(const std::string& text) { figure.emplace(source = SkeletonTemplate::Decode("effect", Compile(text))); }

    void Draw(engine::Painter& painter) override {
        painter.Translate(origin);
        figure->Draw(painter);
    }

    // Coordinates count from the middle of the screen, not from origin, so moving origin shifts
    // the figure under a fixed probe. Each call draws afresh.
    static Pixel At(int x, int y) { return engine::MainScreen().Capture().At(100 + x, 100 + y); }

    LogCapture log;
    TempDir folder;
    // Declared before the template and the figure, which are therefore destroyed while the engine
    // still exists.
    engine::Engine screen{{.size = Vec2{200, 200}}};
    Vec2 origin{100, 100};
    std::shared_ptr<SkeletonTemplate> source;
    std::optional<Skeleton> figure;
};

TEST_F(Drawing, ABoneCarriesItsSlotsAndAnotherAnimationReturnsToTheSetup) {
    Load(R"({"bones": [{"name": "arm"}], "slots": [{"name": "hand", "bone": "arm", "x": 50, "image": "red.svg"}],
             "animations": {"swing": {"keys": {"arm.rotation": [[0, 0], [2, 180]]}},
                            "fade": {"keys": {"arm.alpha": 0.5}}}})");
    EXPECT_EQ(At(50, 0), kPureRed);
    figure->Play("swing");
    // One of two seconds turns the arm by 90 of its 180 degrees, which carries the hand from (50,
    // 0) to (0, 50), with y pointing down.
    figure->Advance(1);
    EXPECT_EQ(At(50, 0), kNothing);
    EXPECT_EQ(At(0, 50), kPureRed);
    figure->Play("fade");
    // Half of 255 is about 128. That the hand is found here again shows that the rotation of swing
    // was dropped.
    EXPECT_NEAR(At(50, 0).r, 128, 2);
}

TEST_F(Drawing, SkinsAttachmentsAndKeysChooseThePicture) {
    Load(R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b", "attachments": {"cold": "blue.svg"}}],
             "skins": {"first": {"s": "red.svg"}, "tinted": {"s": "white.svg", "b": "#00ff00"}},
             "animations": {"blink": {"keys": {"s.attachment": [[0, "cold"], [1, ""]]}}, "rest": {}}})");
    // The slot has no picture of its own, so the first skin applies without being chosen.
    EXPECT_EQ(At(0, 0), kPureRed);
    figure->Play("blink");
    EXPECT_EQ(At(0, 0), kPureBlue);
    figure->Advance(1);
    // An empty attachment name hides the slot.
    EXPECT_EQ(At(0, 0), kNothing);
    figure->Play("rest");
    figure->SetAttachment("s", "cold");
    EXPECT_EQ(At(0, 0), kPureBlue);
    // The name image leads back to the skin's picture, which the next line changes: white tinted
    // with #00ff00 gives pure green.
    figure->SetAttachment("s", "image");
    figure->SetSkin(source->data.skins[1]);
    EXPECT_EQ(At(0, 0), (Pixel{0, 255, 0, 255}));

    // An unknown attachment and an unknown animation log an error each and don't throw.
    figure->SetAttachment("s", "hat");
    figure->Play("dance");
    EXPECT_EQ(log.Errors().size(), 2U);
}

TEST_F(Drawing, LightAddsAndFillCuts) {
    Load(
        R"({"slots": [{"name": "a", "image": "red.svg"}, {"name": "b", "image": "blue.svg", "blend": "add", "fill": 0.5}]})");
    // The squares reach from -10 to 10. A fill of 0.5 keeps the left half of the blue one, where
    // it adds to the red; at 5 only red is left.
    EXPECT_EQ(At(-5, 0), (Pixel{255, 0, 255, 255}));
    EXPECT_EQ(At(5, 0), kPureRed);
}

TEST_F(Drawing, ATextSlotShowsWhateverItIsGiven) {
    Load(R"({"slots": [{"name": "t", "text": "", "fontSize": 100}]})");
    EXPECT_EQ(At(0, 0), kNothing);
    // For a text slot the attachment is the text itself. The full block is used because it covers
    // the middle that is probed.
    figure->SetAttachment("t", "█");
    EXPECT_NE(At(0, 0), kNothing);
}

TEST_F(Drawing, DelayedCopiesWrapRoundAndALaggingSlotStaysBehind) {
    Load(R"({"play": "run", "slots": [{"name": "p", "image": "red.svg", "repeat": 2, "delay": "0..0.5"},
                                      {"name": "tail", "image": "blue.svg", "y": 50, "lag": 0.25}],
             "animations": {"run": {"wrap": true, "duration": 1, "keys": {"p.x": [[0, 0], [1, 80]]}}}})");
    EXPECT_EQ(At(0, 0), kPureRed);
    // The copies are half a second apart in a loop of one second over 80 units, so the second
    // stands at 40 while the first is at 0.
    EXPECT_EQ(At(40, 0), kPureRed);
    figure->Advance(0.5F);
    origin.x += 80;
    // The origin moved by 80 in a step of 0.5 s. A lag of 0.25 s leaves the tail halfway, at 40.
    EXPECT_EQ(At(40, 50), kPureBlue);
}

TEST_F(Drawing, GreyIsSharedByATemplateUnlessASkeletonHasItsOwnLook) {
    Load(R"({"slots": [{"name": "s", "image": "red.svg"}]})");
    Skeleton alone(source);
    alone.UseOwnLook();
    alone.SetGrey(true);
    EXPECT_EQ(At(0, 0), kPureRed);
    // The temporary skeleton is gone at once, but the grey stays with the template and so reaches
    // the figure. Red weighs 0.299 in the grey value, and 0.299 of 255 is about 76.
    Skeleton(source).SetGrey(true);
    EXPECT_EQ(At(0, 0), (Pixel{76, 76, 76, 255}));
}

TEST_F(Drawing, AStillPoseAsksForNoNewFrame) {
    Load(R"({"slots": [{"name": "s"}], "animations": {"a": {"duration": 2, "keys": {"s.x": [[1, 0], [2, 9]]}}}})");
    figure->Play("a");
    // The first step after Play asks for a frame although the first key lies at 1 s. From 0.1 to
    // 0.6 s nothing moves; the step of 5 s reaches the end pose, and after that the figure rests.
    EXPECT_TRUE(figure->Advance(0.1F));
    EXPECT_FALSE(figure->Advance(0.5F));
    EXPECT_TRUE(figure->Advance(5));
    EXPECT_FALSE(figure->Advance(1));
}

TEST_F(Drawing, AMissingPictureFailsTheBuildAndADamagedFileIsLogged) {
    try {
        Compile(R"({"slots": [{"name": "s", "image": "ghost.svg"}]})");
        // Reached only if the missing picture went unnoticed; the error has to name both the
        // animation and the picture.
        ADD_FAILURE();
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("effect.json"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("ghost.svg"), std::string::npos) << error.what();
    }

    const std::string good = Compile(R"({"slots": [{"name": "s", "image": "red.svg"}]})");
    // The picture follows the first zero byte, behind the text part.
    const std::string png = good.substr(good.find('\0') + 1);
    // Nothing at all, a cut within the first 30 bytes, a picture missing its second half, broken
    // JSON, and a slot naming a picture that the file doesn't list. Decode answers each with null
    // and a log line instead of throwing.
    for (const std::string& bytes :
         {std::string(), good.substr(0, 30), good.substr(0, good.size() - png.size() / 2),
          SkeletonTemplate::Encode("[", {}, png),
          SkeletonTemplate::Encode(R"({"slots": [{"name": "s", "image": "a"}]})", {}, png)}) {
        log.Clear();
        EXPECT_EQ(SkeletonTemplate::Decode("effect", bytes), nullptr);
        EXPECT_TRUE(log.Contains("effect is damaged"));
    }
}

}  // namespace
}  // namespace tessaly::skeleton
