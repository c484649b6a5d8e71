#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/test_layer.h"
#include "platform/engine/color.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/engine.h"
#include "platform/engine/font.h"
#include "platform/engine/frame_changes.h"
#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/engine/painter.h"
#include "platform/engine/render_types.h"
#include "platform/engine/renderer.h"
#include "platform/engine/screen.h"
#include "platform/engine/texture.h"
#include "platform/engine/texture_keeper.h"
#include "platform/engine/workers.h"
#include "support/log_capture.h"

namespace tessaly::engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kGround{0, 0, 0, 255};

// The box around all that was drawn.
Rect InkOf(const Image& image) {
    std::optional<Rect> ink;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Rect pixel{static_cast<float>(x), static_cast<float>(y), 1, 1};
            if (image.At(x, y) != kGround) ink = ink.value_or(pixel).Union(pixel);
        }
    }
    return ink.value_or(Rect{});
}

class Drawing : public testing::Test {
protected:
    Engine engine{{.size = Vec2{100, 100}}};
};

TEST(Color, ParsesHtmlNotation) {
    const std::pair<const char*, std::optional<Color>> cases[] = {
        {"#f00", Color{1, 0, 0, 1}},
        {"#0F00", Color{0, 1, 0, 0}},
        {"#336699", Color::FromRgb(0x336699)},
        {"#33669900", Color::FromRgb(0x336699, 0)},
        {"Teal", Color::FromRgb(0x008080)},
        {"#12345", {}},
        {"#-1-1-1", {}},
        {"336699", {}},
        {"", {}},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(Color::Parse(text), color) << text;
}

TEST_F(Drawing, AScopeEndsItsTransformTintAndClip) {
    const Texture white(Image(4, 4, {255, 255, 255, 255}));
    const Image image = Render([&](Painter& painter) {
        {
            const Painter::Scope scope(painter);
            painter.Transform(Affine::Placement({50, 10}, 90, {2, 2}));
            painter.Tint({1, 0, 0, 1});
            painter.Clip({0, 0, 10, 5});
            painter.DrawSprite(white, white.Bounds(), {0, 0, 20, 20});
        }
        painter.FillRect({0, 0, 1, 1}, {0, 0, 1, 1});
    });
    EXPECT_EQ(std::ranges::count(image.Pixels(), kRed), 10 * 20);
    EXPECT_EQ(InkOf(image), (Rect{0, 0, 50, 30}));
    EXPECT_EQ(image.At(0, 0), kBlue);
}

TEST_F(Drawing, BlendsInEveryMode) {
    MainScreen().SetBackground({0.4F, 0.4F, 0.4F, 1});
    const std::pair<BlendMode, int> cases[] = {
        {BlendMode::Normal, 153}, {BlendMode::Add, 204}, {BlendMode::Multiply, 92}, {BlendMode::Screen, 163}};
    for (const auto& [mode, expected] : cases) {
        const Image image = Render([mode = mode](Painter& painter) {
            painter.SetBlendMode(mode);
            painter.FillRect({0, 0, 1, 1}, {0.8F, 0.8F, 0.8F, 0.5F});
        });
        EXPECT_NEAR(image.At(0, 0).r, expected, 1);
    }
}

TEST_F(Drawing, FiltersSmoothlyWithoutADarkFringe) {
    MainScreen().SetBackground(kWhite);
    Image edge(2, 1);
    edge.At(0, 0) = kRed;
    const Texture texture(edge);
    const Image image = Render([&](Painter& painter) {
        painter.DrawSprite(texture, texture.Bounds(), {0, 0, 100, 1});
    });
    for (int x = 0; x < 100; ++x) EXPECT_EQ(image.At(x, 0).r, 255) << x;
    EXPECT_NEAR(image.At(50, 0).g, 128, 5);
}

TEST_F(Drawing, NineSliceKeepsItsCornersAndShowsNoSeam) {
    Image frame(6, 6, kRed);
    frame.Paste(Image(4, 4, kBlue), 1, 1);
    const Texture framed(frame);
    const Image stretched = Render([&](Painter& painter) {
        painter.DrawNineSlice(framed, framed.Bounds(), {2, 2, 2, 2}, {0, 0, 50, 30});
    });
    EXPECT_EQ(std::ranges::count(stretched.Pixels(), kBlue), 48 * 28);

    const Texture plain(Image(6, 6, kRed));
    const Image turned = Render([&](Painter& painter) {
        painter.Transform(Affine::Placement({50.3F, 50.5F}, 17, {1, 1}));
        painter.DrawNineSlice(plain, plain.Bounds(), {2, 2, 2, 2}, {-80, -80, 160, 160}, {1, 1, 1, 0.5F}, 0.03F);
    });
    EXPECT_EQ(std::ranges::count(turned.Pixels(), Pixel{128, 0, 0, 255}), 100 * 100);
}

TEST_F(Drawing, ShapesCoverTheirArea) {
    const auto area = [](std::function<void(Painter&)> draw) {
        const Image image = Render(std::move(draw));
        float sum = 0;
        for (const Pixel pixel : image.Pixels()) sum += static_cast<float>(pixel.r) / 255;
        return sum;
    };
    const std::array<Vec2, 3> anticlockwise{{{10, 10}, {10, 90}, {90, 90}}};
    EXPECT_NEAR(area([](Painter& p) { p.FillEllipse({10, 10, 80, 80}, kWhite); }), kPi * 1600, 25);
    EXPECT_NEAR(area([](Painter& p) { p.FillRoundedRect({0, 0, 100, 40}, 99, kWhite); }), 2400 + kPi * 400, 15);
    EXPECT_NEAR(area([](Painter& p) { p.StrokeRoundedRect({10, 10, 80, 80}, 0, 5, kWhite); }), 6400 - 4900, 5);
    EXPECT_NEAR(area([&](Painter& p) { p.FillPolygon(anticlockwise, kWhite); }), 3200, 10);
    EXPECT_EQ(area([](Painter& p) { p.FillEllipse({10, 10, 0, 80}, kWhite); }), 0);
}

TEST_F(Drawing, TextIsRenderedAtTheScreensScaleAndItsOutlineSurroundsIt) {
    const auto draw = [](float scale, float outline) {
        return Render([=](Painter& painter) {
            painter.ScaleContent(scale);
            painter.DrawText("国", Vec2{20, 70} / scale,
                             {.size = 48 / scale, .outline = outline, .outlineColor = {1, 0, 0, 1}});
        });
    };
    const Image plain = draw(1, 0);
    EXPECT_TRUE(std::ranges::equal(plain.Pixels(), draw(3, 0).Pixels()));
    EXPECT_NEAR(InkOf(plain).Center().x, 20 + 24, 2);
    EXPECT_NEAR(InkOf(plain).Bottom(), 70 + 4, 3);
    EXPECT_EQ(InkOf(draw(1, 3)), InkOf(plain).Inflated(3));
    EXPECT_FLOAT_EQ(DefaultFont().Measure("国王", {.size = 30, .letterSpacing = 2}), 64);
}

TEST_F(Drawing, TextSurvivesAFullGlyphCache) {
    const auto word = [] { return Render([](Painter& painter) { painter.DrawText("宝石", {10, 50}, {}); }); };
    const Image before = word();
    for (char32_t character = U'一'; character < U'一' + 40; ++character) {
        EXPECT_TRUE(DefaultFont().GlyphOf(character, 300, 0).texture);
    }
    EXPECT_TRUE(std::ranges::equal(before.Pixels(), word().Pixels()));
}

TEST(Font, AMissingFileIsLoggedOnce) {
    const LogCapture log;
    const Engine engine({.size = Vec2{50, 50}, .assetDir = "missing"});
    EXPECT_TRUE(InkOf(Render([](Painter& painter) { painter.DrawText("text", {0, 30}, {}); })).IsEmpty());
    EXPECT_EQ(log.Count("cannot open the font"), 1);
}

TEST_F(Drawing, NeighboursWithOneTextureAreOneBatch) {
    DrawList frame;
    const Texture atlas(Image(8, 8));
    Painter painter(frame, DefaultFont(), MainRenderer());
    painter.Begin({0, 0, 100, 100});
    for (int i = 0; i < 300; ++i) {
        const Painter::Scope scope(painter);
        painter.Translate({static_cast<float>(i), 0});
        painter.Fade(0.5F);
        painter.DrawSprite(atlas, {0, 0, 4, 4}, {0, 0, 8, 8});
    }
    painter.Flush();
    EXPECT_EQ(frame.Count(), 1U);
}

TEST_F(Drawing, AnUnchangedFrameIsNotDrawnAgain) {
    int drawings = 0;
    const TestLayer layer([&](Painter&) { ++drawings; });
    for (int frame = 0; frame < 10; ++frame) {
        if (frame == 5) Invalidate();
        engine.Step();
        MainScreen().DrawIfInvalid();
    }
    EXPECT_EQ(drawings, 2);
}

// A second of frames, in which the decoration changes in every frame and the rest now and then. A change of the rest
// draws the decoration as it is, and its own interval starts again from there.
TEST_F(Drawing, ADecorationIsDrawnAtItsOwnRateAndWithAnyOtherChange) {
    const struct {
        int urgentEvery;
        int drawings;
    } cases[] = {{0, Screen::kDecorationFrameRate}, {1, 60}, {25, Screen::kDecorationFrameRate + 1}};
    for (const auto& [urgentEvery, expected] : cases) {
        int drawings = 0;
        const TestLayer layer([&](Painter&) { ++drawings; });
        MainScreen().DrawIfInvalid();
        drawings = 0;
        for (int frame = 1; frame <= 60; ++frame) {
            InvalidateSoon();
            if (urgentEvery > 0 && frame % urgentEvery == 0) Invalidate();
            engine.Step();
            MainScreen().DrawIfInvalid();
        }
        EXPECT_EQ(drawings, expected) << "another change every " << urgentEvery << " frames";
    }
}

TEST_F(Drawing, AFrameDrawnInPartsEqualsTheWholeOne) {
    MainScreen().SetViewport({0, 0, 500, 300});
    Texture texture(Image(4, 4, kRed));
    std::array<Rect, 12> places;
    Rect clip{0, 0, 500, 300};
    const TestLayer layer([&](Painter& painter) {
        painter.FillRect({40, 40, 300, 200}, {0, 1, 0, 0.5F});
        painter.Clip(clip);
        for (const Rect& place : places) painter.DrawSprite(texture, texture.Bounds(), place, kWhite.WithAlpha(0.5F));
    });
    const auto upTo = [](int most) { return static_cast<float>(Rng().Range(0, most * 4)) / 4; };

    for (int round = 0; round < 60; ++round) {
        for (int frame = 0; frame < 3; ++frame) {
            for (Rect& place : std::span(places).first(1 + round % places.size())) {
                place = {upTo(540) - 20, upTo(340) - 20, upTo(30), upTo(30)};
            }
            if (frame == 2 && round % 5 == 0) clip = {upTo(100), upTo(100), 400, 200};
            if (frame == 2 && round % 7 == 0) texture.Update(Image(4, 4, round % 2 == 0 ? kBlue : kRed), 0, 0);
            Invalidate();
            MainScreen().DrawIfInvalid();
        }
        const Image shown = MainRenderer().ReadPixels();
        ASSERT_TRUE(std::ranges::equal(shown.Pixels(), MainScreen().Capture().Pixels())) << "round " << round;
    }
}

// Changes scattered all over the screen are many more than the parts that a frame may draw, and the parts that take
// them in make the whole frame.
TEST_F(Drawing, ScatteredChangesDrawnInPartsMakeTheWholeFrame) {
    MainScreen().SetViewport({0, 0, 640, 640});
    const Texture texture(Image(4, 4, kRed));
    std::array<Rect, 80> places;
    const TestLayer layer([&](Painter& painter) {
        painter.FillRect({0, 0, 640, 640}, {0, 0, 1, 1});
        for (const Rect& place : places) painter.DrawSprite(texture, texture.Bounds(), place);
    });
    const auto upTo = [](int most) { return static_cast<float>(Rng().Range(0, most * 4)) / 4; };
    for (int round = 0; round < 20; ++round) {
        for (int frame = 0; frame < 2; ++frame) {
            for (Rect& place : places) place = {upTo(630), upTo(630), upTo(10), upTo(10)};
            Invalidate();
            MainScreen().DrawIfInvalid();
        }
        ASSERT_TRUE(std::ranges::equal(MainRenderer().ReadPixels().Pixels(), MainScreen().Capture().Pixels()))
            << "round " << round;
    }
}

// A picture that moves under a still one is drawn again only where it is not hidden, and the frame drawn so is the
// whole one: first inside the cover, then anywhere, across its edges too.
TEST_F(Drawing, WhatAStillOpaquePictureHidesIsNotDrawnAgain) {
    MainScreen().SetViewport({0, 0, 300, 300});
    const Texture opaque(Image(4, 4, kRed));
    const Texture seeThrough(Image(4, 4, {255, 0, 0, 128}));
    const Texture moving(Image(4, 4, kBlue));
    const struct {
        const Texture* cover;
        Color tint;
        bool hides;
    } cases[] = {{&opaque, kWhite, true},
                 {&seeThrough, kWhite, false},
                 {&opaque, kWhite.WithAlpha(0.9F), false},
                 {nullptr, {0, 1, 0, 1}, true},
                 {nullptr, {0, 1, 0, 0.9F}, false}};
    const auto upTo = [](int most) { return static_cast<float>(Rng().Range(0, most * 4)) / 4; };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [cover, tint, hides] = cases[i];
        Rect place{100, 100, 20, 20};
        const TestLayer layer([&](Painter& painter) {
            painter.DrawSprite(moving, moving.Bounds(), place);
            const Rect over{40.5F, 40.25F, 160, 160};
            cover ? painter.DrawSprite(*cover, cover->Bounds(), over, tint) : painter.FillRect(over, tint);
        });
        for (int frame = 0; frame < 3; ++frame) {
            Invalidate();
            MainScreen().DrawIfInvalid();
        }
        const std::int64_t before = MainScreen().PixelsPresented();
        place = {120, 110, 30, 20};
        Invalidate();
        MainScreen().DrawIfInvalid();
        EXPECT_EQ(MainScreen().PixelsPresented() > before, !hides) << "case " << i;

        for (int round = 0; round < 30; ++round) {
            for (int frame = 0; frame < 2; ++frame) {
                place = {upTo(280), upTo(280), upTo(60), upTo(60)};
                Invalidate();
                MainScreen().DrawIfInvalid();
            }
            const Image shown = MainRenderer().ReadPixels();
            ASSERT_TRUE(std::ranges::equal(shown.Pixels(), MainScreen().Capture().Pixels()))
                << "case " << i << ", round " << round;
        }
    }
}

// A wide picture changes beside a still opaque cover and under it, and a small one changes on the cover, in the same
// rows. The changes on the cover make areas of their own, which are drawn again from the cover up; what changes beside
// it, from the bottom.
TEST_F(Drawing, ChangesOnAStillCoverAreDrawnFromTheCoverUp) {
    constexpr int kWidth = 320;
    constexpr int kHeight = 160;
    const Texture wide(Image(4, 4, {0, 0, 128, 128}));
    const Texture small(Image(4, 4, kBlue));
    DrawList list;
    FrameChanges changes;
    const auto compare = [&](float shift) {
        list.Clear();
        Painter painter(list, DefaultFont(), MainRenderer());
        painter.Begin({0, 0, kWidth, kHeight});
        painter.FillRect({0, 0, kWidth, kHeight}, {0, 0.3F, 0.3F, 1});
        painter.DrawSprite(wide, wide.Bounds(), {shift, 20, 300, 120});
        painter.FillRect({160, 0, 160, kHeight}, {1, 1, 1, 1});
        painter.DrawSprite(small, small.Bounds(), {161 + shift, 60, 80, 40});
        painter.Flush();
        return changes.Compare(list, kWidth, kHeight);
    };
    static_cast<void>(compare(0));
    const auto areas = compare(1);
    ASSERT_FALSE(areas.empty());
    bool besideCover = false;
    bool onCover = false;
    for (const PixelRect& area : areas) {
        const bool isOnCover = area.x >= 160;
        (isOnCover ? onCover : besideCover) = true;
        EXPECT_TRUE(isOnCover || area.Right() <= 160) << area.x << ", " << area.width;
        EXPECT_EQ(changes.FirstShownIn(area), isOnCover ? 2U : 0U) << area.x << ", " << area.width;
    }
    EXPECT_TRUE(besideCover);
    EXPECT_TRUE(onCover);
}

// A picture that turns, clear but for a small square in its middle, changes the screen only around that square, and the
// frame drawn in parts is the whole one. Its corners sweep across all of the screen.
TEST_F(Drawing, ATurningPictureIsDrawnAgainOnlyWhereItPaints) {
    MainScreen().SetViewport({0, 0, 400, 400});
    Image pixels(64, 64);
    for (int y = 28; y < 36; ++y) {
        for (int x = 28; x < 36; ++x) pixels.At(x, y) = kRed;
    }
    const Texture turning(std::move(pixels));
    float degrees = 0;
    const TestLayer layer([&](Painter& painter) {
        painter.FillRect({0, 0, 400, 400}, {0, 0, 1, 1});
        const Painter::Scope scope(painter);
        painter.Translate({200, 200});
        painter.Transform(Affine::Rotation(degrees));
        painter.DrawSprite(turning, turning.Bounds(), {-160, -160, 320, 320});
    });
    // Whole frames come after a new size, and after each capture.
    for (int frame = 0; frame <= 40; ++frame) {
        const std::int64_t before = MainScreen().PixelsPresented();
        degrees = static_cast<float>(frame) * 3;
        Invalidate();
        MainScreen().DrawIfInvalid();
        if (frame < 2 || frame % 10 == 1) continue;
        // The square is 40 pixels wide on the screen. With the cells that its turn touches, and the neighbours that a
        // filter samples, that is far less than the 400 by 400 that its corners reach.
        EXPECT_LT(MainScreen().PixelsPresented() - before, 192 * 192) << "frame " << frame;
        if (frame % 10 != 0) continue;
        ASSERT_TRUE(std::ranges::equal(MainRenderer().ReadPixels().Pixels(), MainScreen().Capture().Pixels()))
            << "frame " << frame;
    }
}

// Which blocks of texels are wholly opaque and which wholly clear, past the edges too.
TEST(AlphaBlocks, TellOpaqueAndClearTexels) {
    Image pixels(20, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 8; ++x) pixels.At(x, y) = kRed;
    }
    pixels.At(19, 11) = {0, 0, 0, 1};
    const AlphaBlocks blocks(pixels);
    const struct {
        PixelRect texels;
        bool opaque;
        bool clear;
    } cases[] = {{{0, 0, 8, 8}, true, false},  {{-5, -5, 10, 10}, true, false}, {{8, 0, 8, 8}, false, true},
                 {{4, 0, 8, 8}, false, false}, {{16, 0, 4, 8}, false, true},    {{16, 8, 4, 4}, false, false},
                 {{8, 0, 8, 12}, false, true}, {{0, 0, 0, 0}, false, false}};
    for (const auto& [texels, opaque, clear] : cases) {
        EXPECT_EQ(blocks.IsOpaque(texels), opaque) << texels.x << "," << texels.y << " " << texels.width;
        EXPECT_EQ(blocks.IsClear(texels), clear) << texels.x << "," << texels.y << " " << texels.width;
    }
    EXPECT_FALSE(AlphaBlocks().IsClear({0, 0, 1, 1}));
}

TEST_F(Drawing, ATextureWithNewPixelsIsDrawnAgainOnlyWhereItShows) {
    Texture changing(Image(4, 4, kRed));
    const Texture still(Image(4, 4, kBlue));
    const TestLayer layer([&](Painter& painter) {
        painter.DrawSprite(still, still.Bounds(), {0, 0, 100, 100});
        painter.DrawSprite(changing, changing.Bounds(), {10, 10, 20, 20});
    });
    // Past the whole frames that follow a new size.
    for (int frame = 0; frame < 3; ++frame) {
        Invalidate();
        MainScreen().DrawIfInvalid();
    }
    const std::int64_t pixels = MainScreen().PixelsPresented();
    changing.Update(Image(4, 4, kGround), 0, 0);
    Invalidate();
    MainScreen().DrawIfInvalid();
    EXPECT_EQ(MainScreen().PixelsPresented() - pixels, 32 * 32);
    EXPECT_EQ(MainRenderer().ReadPixels().At(15, 15), kGround);
}

// The decoration moves in every one of its frames, over a picture that changes now and then, and under another one.
TEST_F(Drawing, ADecorationDrawnOverABackdropEqualsTheWholeFrame) {
    MainScreen().SetViewport({0, 0, 300, 300});
    Texture still(Image(4, 4, kRed));
    const Texture moving(Image(4, 4, kBlue));
    Rect under{30, 30, 120, 90};
    Rect decoration;
    const TestLayer layer([&](Painter& painter) {
        painter.FillRect({20, 20, 200, 200}, {0, 1, 0, 0.5F});
        painter.DrawSprite(still, still.Bounds(), under, kWhite.WithAlpha(0.5F));
        painter.DrawSprite(moving, moving.Bounds(), decoration, kWhite.WithAlpha(0.7F));
        painter.DrawSprite(still, still.Bounds(), {100, 100, 50, 50}, kWhite.WithAlpha(0.5F));
    });
    const auto upTo = [](int most) { return static_cast<float>(Rng().Range(0, most * 4)) / 4; };

    int roundsWithBackdrop = 0;
    constexpr int kRounds = 40;
    for (int round = 0; round < kRounds; ++round) {
        for (int step = 0; step < 24; ++step) {
            decoration = {upTo(200) + 20, upTo(200) + 20, upTo(60), upTo(60)};
            InvalidateSoon();
            if (step == 14 && round % 3 == 1) {
                under = {upTo(200), upTo(200), 60, 60};
                Invalidate();
            }
            if (step == 17 && round % 4 == 2) still.Update(Image(4, 4, round % 8 == 2 ? kBlue : kRed), 0, 0);
            engine.Step();
            MainScreen().DrawIfInvalid();
        }
        // The last place of the decoration, as one of its own frames.
        for (const std::int64_t drawn = MainScreen().FramesDrawn(); MainScreen().FramesDrawn() == drawn;) {
            InvalidateSoon();
            engine.Step();
            MainScreen().DrawIfInvalid();
        }
        roundsWithBackdrop += MainScreen().HoldsBackdrop() ? 1 : 0;
        const Image shown = MainRenderer().ReadPixels();
        ASSERT_TRUE(std::ranges::equal(shown.Pixels(), MainScreen().Capture().Pixels())) << "round " << round;
    }
    EXPECT_GT(roundsWithBackdrop, kRounds / 2);
}

// A fade over much of the screen draws the still scene under it once, from its third frame on, and its last frame is
// the whole one; a small change that goes on as long does not hold a backdrop for it.
TEST_F(Drawing, AWideFadeOverAStillSceneIsDrawnOverABackdrop) {
    MainScreen().SetViewport({0, 0, 300, 300});
    const Texture still(Image(4, 4, kRed));
    const struct {
        Rect mask;
        bool holds;
    } cases[] = {{{0, 0, 300, 300}, true}, {{0, 100, 300, 160}, true}, {{100, 100, 60, 60}, false}};
    for (const auto& [mask, holds] : cases) {
        float alpha = 0;
        const TestLayer layer([&](Painter& painter) {
            for (int i = 0; i < 6; ++i) {
                const float at = static_cast<float>(i) * 40;
                painter.DrawSprite(still, still.Bounds(), {at, at, 90, 70}, kWhite.WithAlpha(0.6F));
            }
            painter.FillRect(mask, {0, 0, 0.2F, alpha});
        });
        for (int frame = 0; frame < 12; ++frame) {
            alpha = static_cast<float>(frame + 1) / 16;
            Invalidate();
            engine.Step();
            MainScreen().DrawIfInvalid();
            if (frame >= 3) {
                EXPECT_EQ(MainScreen().HoldsBackdrop(), holds) << "frame " << frame << ", mask " << mask.y;
            }
        }
        const Image shown = MainRenderer().ReadPixels();
        EXPECT_TRUE(std::ranges::equal(shown.Pixels(), MainScreen().Capture().Pixels())) << "mask " << mask.y;
    }
}

// What a soft layer holds shows as it would without the layer, where it has no sharp edge, seen through as much; its
// picture is drawn again only when what it holds changes, and a fade of the layer as a whole needs none.
TEST_F(Drawing, ASoftLayerShowsWhatItHoldsAndDrawsItAgainOnlyWhenThatChanges) {
    MainScreen().SetViewport({0, 0, 200, 200});
    const Texture seeThrough(Image(4, 4, {255, 128, 0, 160}));
    SoftLayer layer;
    Rect place{40, 40, 100, 100};
    float alpha = 1;
    bool isSoft = true;
    const TestLayer scene([&](Painter& painter) {
        painter.FillRect({0, 0, 200, 200}, {0, 0.4F, 1, 1});
        const Painter::Scope scope(painter);
        painter.Fade(alpha);
        const bool inLayer = isSoft && painter.BeginSoft(layer, {20, 20, 160, 160});
        painter.DrawSprite(seeThrough, seeThrough.Bounds(), place);
        if (inLayer) painter.EndSoft();
    });
    const auto shown = [&](bool soft) {
        isSoft = soft;
        return MainScreen().Capture();
    };
    const struct {
        Rect place;
        float alpha;
        int drawings;
    } cases[] = {{{40, 40, 100, 100}, 1, 1}, {{40, 40, 100, 100}, 0.5F, 1}, {{60, 50, 90, 80}, 0.5F, 2}};
    for (const auto& [moved, faded, drawings] : cases) {
        place = moved;
        alpha = faded;
        // Past the layer's interval.
        engine.StepFrames(60);
        const Image soft = shown(true);
        std::ignore = shown(true);
        EXPECT_EQ(layer.Drawings(), drawings) << "alpha " << faded;
        const Image direct = shown(false);
        // Inside the sprite, away from its edges, and outside it.
        for (const auto& [x, y] : {std::pair{80, 80}, std::pair{100, 110}, std::pair{10, 10}, std::pair{170, 30}}) {
            const Pixel a = soft.At(x, y);
            const Pixel b = direct.At(x, y);
            EXPECT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 2)
                << x << "," << y << " alpha " << faded;
        }
    }
}

// A picture whose ink is a disc, with clear corners.
Image Disc(int size, Pixel ink) {
    Image pixels(size, size);
    const float radius = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5F - radius;
            const float dy = static_cast<float>(y) + 0.5F - radius;
            if (dx * dx + dy * dy < radius * radius / 2) pixels.At(x, y) = ink;
        }
    }
    return pixels;
}

// A layer that turns as a whole has a box of another size in most of its steps. A graphics driver may keep what it
// made for each size of target while the renderer lives, so the layer must not make a texture of each.
TEST_F(Drawing, ASoftLayerThatTurnsKeepsItsTexture) {
    MainScreen().SetViewport({0, 0, 400, 400});
    const Texture light(Disc(256, {120, 100, 40, 160}));
    SoftLayer layer(30);
    float degrees = 0;
    const TestLayer scene([&](Painter& painter) {
        const Painter::Scope scope(painter);
        painter.Translate({200, 200});
        painter.Transform(Affine::Rotation(degrees));
        const bool inLayer = painter.BeginSoft(layer, {-100, -100, 200, 200});
        painter.DrawSprite(light, light.Bounds(), {-100, -100, 200, 200});
        if (inLayer) painter.EndSoft();
    });
    for (int frame = 0; frame < 90; ++frame) {
        degrees += 0.5F;
        Invalidate();
        engine.Step();
        MainScreen().DrawIfInvalid();
    }
    EXPECT_GT(layer.Drawings(), 40);
    EXPECT_LE(layer.TexturesMade(), 2);
    const Image shown = MainRenderer().ReadPixels();
    EXPECT_TRUE(std::ranges::equal(shown.Pixels(), MainScreen().Capture().Pixels()));
}

// A round light that turns in every frame, in a soft layer of five pictures a second: its picture is drawn five times
// in a second, the screen changes only in the frames that draw it and only about the disc, not over its square; when
// the light stands still nothing is drawn; and a change that waits for the layer's interval is shown without anything
// else asking for a frame.
TEST_F(Drawing, ASoftLayerIsDrawnAtItsRateAndChangesTheScreenOnlyWhereItShows) {
    MainScreen().SetViewport({0, 0, 400, 400});
    const Texture light(Disc(256, {120, 100, 40, 160}));
    SoftLayer layer(5);
    float degrees = 0;
    const TestLayer scene([&](Painter& painter) {
        painter.FillRect({0, 0, 400, 400}, {0, 0.3F, 0.3F, 1});
        const Painter::Scope scope(painter);
        painter.Translate({200, 200});
        const bool inLayer = painter.BeginSoft(layer, {-160, -160, 320, 320});
        painter.Transform(Affine::Rotation(degrees));
        painter.DrawSprite(light, light.Bounds(), {-160, -160, 320, 320});
        if (inLayer) painter.EndSoft();
    });
    const auto step = [&](bool turns) {
        if (turns) {
            degrees += 1;
            InvalidateSoon();
        }
        engine.Step();
        MainScreen().DrawIfInvalid();
    };
    // Past the whole frames that follow a new size.
    for (int frame = 0; frame < 30; ++frame) step(true);

    const int drawings = layer.Drawings();
    const std::int64_t presented = MainScreen().FramesPresented();
    std::int64_t mostPixels = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const std::int64_t pixels = MainScreen().PixelsPresented();
        step(true);
        mostPixels = std::max(mostPixels, MainScreen().PixelsPresented() - pixels);
    }
    EXPECT_NEAR(layer.Drawings() - drawings, 5, 1);
    EXPECT_EQ(MainScreen().FramesPresented() - presented, layer.Drawings() - drawings);
    // The disc reaches 226 pixels across. The cells of its layer's square of 320 by 320 would be 121 of 32 by 32.
    EXPECT_GT(mostPixels, 0);
    EXPECT_LT(mostPixels, 320 * 320);

    // It stands still.
    for (int frame = 0; frame < 30; ++frame) step(false);
    const int still = layer.Drawings();
    const std::int64_t stillFrames = MainScreen().FramesPresented();
    for (int frame = 0; frame < 60; ++frame) step(false);
    EXPECT_EQ(layer.Drawings(), still);
    EXPECT_EQ(MainScreen().FramesPresented(), stillFrames);

    // One turn, right after its picture was drawn, and then nothing else asks for a frame.
    step(true);
    for (int frame = 0; frame < 60 && layer.Drawings() == still; ++frame) step(false);
    EXPECT_EQ(layer.Drawings(), still + 1);
    for (int frame = 0; frame < 10; ++frame) step(false);
    EXPECT_TRUE(std::ranges::equal(MainRenderer().ReadPixels().Pixels(), MainScreen().Capture().Pixels()));
}

// A change inside a slow layer just after it drew waits for the layer's next step. The screen records the frame of the
// change and then the frame of that step, and none between.
TEST_F(Drawing, ASoftLayerThatWaitsForItsStepAsksForThatFrameAlone) {
    MainScreen().SetViewport({0, 0, 200, 200});
    const Texture light(Disc(64, {120, 100, 40, 160}));
    SoftLayer layer(2);
    float degrees = 0;
    const TestLayer scene([&](Painter& painter) {
        painter.FillRect({0, 0, 200, 200}, {0, 0.3F, 0.3F, 1});
        const bool inLayer = painter.BeginSoft(layer, {40, 40, 120, 120});
        painter.DrawSprite(light, light.Bounds(), {40 + degrees, 40, 120, 120});
        if (inLayer) painter.EndSoft();
    });
    const auto step = [&] {
        engine.Step();
        MainScreen().DrawIfInvalid();
    };
    for (int frame = 0; frame < 90; ++frame) step();
    const int drawings = layer.Drawings();
    degrees = 1;
    Invalidate();
    for (int frame = 0; frame < 90 && layer.Drawings() == drawings; ++frame) step();
    ASSERT_EQ(layer.Drawings(), drawings + 1);

    degrees = 2;
    InvalidateSoon();
    const std::int64_t recorded = MainScreen().FramesDrawn();
    for (int frame = 0; frame < 90 && layer.Drawings() == drawings + 1; ++frame) step();
    EXPECT_EQ(layer.Drawings(), drawings + 2);
    EXPECT_EQ(MainScreen().FramesDrawn() - recorded, 2);
}

// Two decorations at different rates change their batches in different frames. What lies under both is drawn once
// into a backdrop, which lasts, and each of their frames draws only what they change over it.
TEST_F(Drawing, DecorationsAtTwoRatesShareOneBackdrop) {
    MainScreen().SetViewport({0, 0, 300, 300});
    const Texture still(Image(4, 4, kRed));
    const Texture slower(Image(4, 4, kBlue));
    const Texture faster(Image(4, 4, kGround));
    int frame = 0;
    const TestLayer layer([&](Painter& painter) {
        for (int i = 0; i < 6; ++i) {
            const float at = static_cast<float>(i) * 40;
            painter.DrawSprite(still, still.Bounds(), {at, at, 90, 70}, kWhite.WithAlpha(0.6F));
        }
        // The slower one changes in every other of the faster one's frames.
        const auto slow = static_cast<float>(frame / 12 % 8);
        const auto fast = static_cast<float>(frame / 6 % 8);
        painter.DrawSprite(slower, slower.Bounds(), {40 + slow, 40, 60, 60}, kWhite.WithAlpha(0.7F));
        painter.DrawSprite(faster, faster.Bounds(), {160 + fast, 160, 40, 40}, kWhite.WithAlpha(0.7F));
    });
    int framesWithBackdrop = 0;
    for (; frame < 240; ++frame) {
        InvalidateSoon();
        engine.Step();
        MainScreen().DrawIfInvalid();
        if (frame >= 60) framesWithBackdrop += MainScreen().HoldsBackdrop() ? 1 : 0;
    }
    EXPECT_EQ(framesWithBackdrop, 180);
    EXPECT_TRUE(std::ranges::equal(MainRenderer().ReadPixels().Pixels(), MainScreen().Capture().Pixels()));
}

// The engine's own renderer, noting the size of every target that is made.
// Draws with the engine's renderer, and notes the size of each target, and each kind of drawing that a software
// graphics driver compiles its code for apart: the surface drawn into, the blend, and the picture drawn from, by its
// filtering and by which of its sides are a power of two.
class Recording final : public Renderer {
public:
    using Kind = std::tuple<int, BlendMode, int>;

    std::unique_ptr<TextureStorage> CreateTexture(Image image) override {
        const int kind = KindOf(image.Width(), image.Height(), Sampling::Smooth);
        auto texture = inner.CreateTexture(std::move(image));
        pictures[texture.get()] = kind;
        return texture;
    }
    std::unique_ptr<TextureStorage> CreateTarget(int width, int height, Sampling sampling) override {
        sizes.emplace(width, height);
        auto target = inner.CreateTarget(width, height, sampling);
        pictures[target.get()] = KindOf(width, height, sampling);
        surfaces[target.get()] = sampling == Sampling::Exact ? 1 : 2;
        return target;
    }
    // A texture that the engine's renderer holds.
    void Know(const Texture& texture) {
        pictures[&texture.Storage()] =
            KindOf(static_cast<int>(texture.Size().x), static_cast<int>(texture.Size().y), Sampling::Smooth);
    }
    void SetTarget(TextureStorage* target) override {
        surface = target ? surfaces.at(target) : 0;
        inner.SetTarget(target);
    }
    void BeginFrame(const PixelRect& viewport, Pixel background) override { inner.BeginFrame(viewport, background); }
    void Draw(const Batch& batch) override {
        seen.emplace(surface, batch.blend, batch.texture ? pictures.at(batch.texture) : 0);
        inner.Draw(batch);
    }
    Image ReadPixels() override { return inner.ReadPixels(); }
    void Present() override { inner.Present(); }
    [[nodiscard]] bool KeepsFrame() const override { return inner.KeepsFrame(); }

    std::set<std::pair<int, int>> sizes;
    std::set<Kind> seen;

private:
    static int KindOf(int width, int height, Sampling sampling) {
        const auto isPowerOfTwo = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)); };
        return 1 + (isPowerOfTwo(width) ? 2 : 0) + (isPowerOfTwo(height) ? 4 : 0) +
               (sampling == Sampling::Exact ? 8 : 0);
    }

    Renderer& inner = MainRenderer();
    std::map<const TextureStorage*, int> pictures;
    std::map<const TextureStorage*, int> surfaces;
    int surface = 0;
};

class Scene final : public ScreenLayer {
public:
    explicit Scene(std::function<void(Painter&)> draw) : draw(std::move(draw)) {}
    void Draw(Painter& painter) override { draw(painter); }

private:
    std::function<void(Painter&)> draw;
};

// A graphics driver may keep what it made for a size of target for as long as its renderer lives, so a mask that
// grows over a still scene, each of its frames over a backdrop of another size, would leave a screenful behind in each.
TEST_F(Drawing, EveryBackdropHasTheScreensSize) {
    Recording renderer;
    Screen screen(renderer, DefaultFont());
    screen.SetViewport({0, 0, 300, 300});
    const Texture still(Image(4, 4, kRed));
    renderer.Know(still);
    float height = 0;
    Scene scene([&](Painter& painter) {
        for (int i = 0; i < 6; ++i) {
            const float at = static_cast<float>(i) * 40;
            painter.DrawSprite(still, still.Bounds(), {at, at, 90, 70}, kWhite.WithAlpha(0.6F));
        }
        painter.FillRect({0, 40, 300, height}, {0, 0, 0.2F, 0.4F});
    });
    screen.AddLayer(scene);
    int framesWithBackdrop = 0;
    for (int frame = 0; frame < 24; ++frame) {
        height = 150 + static_cast<float>(frame) * 5;
        screen.Invalidate();
        screen.Advance(Engine::kStepSeconds);
        screen.DrawIfInvalid();
        framesWithBackdrop += screen.HoldsBackdrop() ? 1 : 0;
    }
    const Image shown = renderer.ReadPixels();
    EXPECT_TRUE(std::ranges::equal(shown.Pixels(), screen.Capture().Pixels()));
    screen.RemoveLayer(scene);
    EXPECT_GT(framesWithBackdrop, 12);
    // The screen's, and the small one that readies the driver.
    EXPECT_EQ(renderer.sizes, (std::set<std::pair<int, int>>{{300, 300}, {Screen::kWarmUpSide, Screen::kWarmUpSide}}));
}

// A frame in play draws nothing of a kind that the driver has not met by the second frame, on the loading screen:
// pictures of every shape, added and blended, a soft light that turns, a fade over a backdrop.
TEST_F(Drawing, TheSecondFrameMeetsEveryKindOfDrawingThatPlayMakes) {
    Recording renderer;
    Screen screen(renderer, DefaultFont());
    screen.SetViewport({0, 0, 300, 256});
    std::vector<std::unique_ptr<Texture>> pictures;
    for (const auto& [width, height] : {std::pair{30, 30}, {32, 30}, {30, 32}, {32, 32}}) {
        pictures.push_back(std::make_unique<Texture>(Image(width, height, kRed)));
    }
    const Texture light(Disc(60, {120, 100, 40, 160}));
    for (const auto& picture : pictures) renderer.Know(*picture);
    renderer.Know(light);
    SoftLayer soft(10);
    int frame = 0;
    Scene scene([&](Painter& painter) {
        painter.FillRect({0, 0, 300, 256}, {0, 0.3F, 0.3F, 1});
        if (frame < 2) return;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const float at = static_cast<float>(i) * 60;
            painter.DrawSprite(*pictures[i], pictures[i]->Bounds(), {at, 10, 50, 50}, kWhite.WithAlpha(0.6F));
            painter.SetBlendMode(BlendMode::Add);
            painter.DrawSprite(*pictures[i], pictures[i]->Bounds(), {at, 70, 50, 50}, kWhite.WithAlpha(0.3F));
            painter.SetBlendMode(BlendMode::Normal);
        }
        const Painter::Scope scope(painter);
        painter.Translate({150, 190});
        const bool inLayer = painter.BeginSoft(soft, {-60, -60, 120, 120});
        painter.Transform(Affine::Rotation(static_cast<float>(frame)));
        painter.DrawSprite(light, light.Bounds(), {-60, -60, 120, 120});
        painter.SetBlendMode(BlendMode::Add);
        painter.DrawSprite(light, light.Bounds(), {-30, -30, 60, 60});
        if (inLayer) painter.EndSoft();
        painter.FillRect({-150, -190, 300, 256}, {0, 0, 0.2F, static_cast<float>(std::min(frame, 40)) / 80});
    });
    screen.AddLayer(scene);
    std::set<Recording::Kind> metBefore;
    for (; frame < 60; ++frame) {
        screen.Invalidate();
        screen.Advance(Engine::kStepSeconds);
        screen.DrawIfInvalid();
        if (frame == 1) metBefore = renderer.seen;
    }
    screen.RemoveLayer(scene);
    EXPECT_GT(renderer.seen.size(), 8U);
    for (const auto& kind : renderer.seen) {
        const auto& [surface, blend, picture] = kind;
        EXPECT_TRUE(metBefore.contains(kind))
            << "into " << surface << ", blend " << static_cast<int>(blend) << ", from " << picture;
    }
}

// A decoder for the tests' files, whose bytes name the colour of a picture of 4 by 4 pixels.
std::optional<Image> Plain(std::string_view bytes) {
    if (bytes == "red") return Image(4, 4, kRed);
    if (bytes == "blue") return Image(4, 4, kBlue);
    if (bytes == "throws") throw std::runtime_error("no pixels");
    if (bytes == "throws a number") throw 7;  // NOLINT(hicpp-exception-baseclass): a library's own habit
    return std::nullopt;
}

Texture::Reader FileOf(std::string bytes, int* reads = nullptr) {
    return [bytes = std::move(bytes), reads] {
        if (reads != nullptr) ++*reads;
        return std::optional<std::string>(bytes);
    };
}

TEST_F(Drawing, ATextureWithASourceIsHeldOnlyWhileItShows) {
    int loads = 0;
    const Texture texture("red", {4, 4}, FileOf("red", &loads), &Plain);
    const auto showAfter = [&](float seconds) {
        engine.StepSeconds(seconds);
        return Render([&](Painter& painter) { painter.DrawSprite(texture, texture.Bounds(), {0, 0, 9, 9}); }).At(5, 5);
    };
    const auto hide = [] { std::ignore = Render({}); };
    constexpr float kLong = TextureKeeper::kGraceSeconds + 1;

    EXPECT_EQ(loads, 0);
    EXPECT_EQ(showAfter(0), kRed);
    EXPECT_EQ(showAfter(kLong), kRed);
    hide();
    EXPECT_EQ(showAfter(1), kRed);
    EXPECT_EQ(loads, 1);
    hide();
    EXPECT_EQ(showAfter(kLong), kRed);
    EXPECT_EQ(loads, 2);
}

TEST_F(Drawing, ATextureWhoseSourceFailsIsBlankAndLoggedOnce) {
    const struct {
        const char* name;
        Texture::Reader read;
    } cases[] = {
        {"absent", [] { return std::optional<std::string>(); }},
        {"torn", FileOf("torn")},
        {"thrown", FileOf("throws")},
    };
    for (const auto& [name, read] : cases) {
        const LogCapture log;
        const Texture texture(name, {4, 4}, read, &Plain);
        for (int frame = 0; frame < 2; ++frame) {
            const auto draw = [&](Painter& painter) { painter.DrawSprite(texture, texture.Bounds(), {0, 0, 9, 9}); };
            EXPECT_EQ(Render(draw).At(5, 5), kGround) << name;
        }
        EXPECT_EQ(log.Count(name), 1) << name;
    }
}

// A decoder of a library may throw what is no std::exception. The job still ends, and the picture stays blank.
TEST_F(Drawing, ADecodingThatThrowsAnythingEndsOnItsWorker) {
    const LogCapture log;
    const Texture texture("odd", {4, 4}, FileOf("throws a number"), &Plain);
    texture.Prepare();
    Workers().WaitUntilIdle();
    ASSERT_TRUE(texture.IsAtHand());
    EXPECT_EQ(Render([&](Painter& painter) {
                  painter.DrawSprite(texture, texture.Bounds(), {0, 0, 9, 9});
              }).At(5, 5),
              kGround);
    EXPECT_EQ(log.Count("odd"), 1);
}

// SDL_image starts a format's library when it first meets one, with no lock, so workers must find them started.
TEST_F(Drawing, PictureLibrariesAreStartedBeforeAWorkerDecodes) {
    constexpr int kFormats = IMG_INIT_PNG | IMG_INIT_JPG;
    const Texture texture("red", {4, 4}, FileOf("red"), &Plain);
    texture.Prepare();
    EXPECT_EQ(IMG_Init(0) & kFormats, kFormats);
    Workers().WaitUntilIdle();
}

// Batches that wait for their textures' pixels keep their place among those that need not wait.
TEST_F(Drawing, TexturesThatAFrameNeedsAreDecodedSideBySideAndDrawnInOrder) {
    const Texture loaded(Image(4, 4, kBlue));
    const auto draw = [&](const Texture& red, const Texture& blue, Painter& painter) {
        painter.DrawSprite(red, red.Bounds(), {0, 0, 40, 40});
        painter.FillRect({10, 0, 10, 40}, {0, 1, 0, 1});
        painter.DrawSprite(loaded, loaded.Bounds(), {20, 0, 10, 40});
        painter.DrawSprite(blue, blue.Bounds(), {30, 0, 20, 40});
        painter.DrawSprite(red, red.Bounds(), {40, 0, 20, 40});
    };
    const Texture warmRed(Image(4, 4, kRed));
    const Texture warmBlue(Image(4, 4, kBlue));
    const Image expected = Render([&](Painter& painter) { draw(warmRed, warmBlue, painter); });
    for (int round = 0; round < 20; ++round) {
        const Texture red("red", {4, 4}, FileOf("red"), &Plain);
        const Texture blue("blue", {4, 4}, FileOf("blue"), &Plain);
        const Image shown = Render([&](Painter& painter) { draw(red, blue, painter); });
        ASSERT_TRUE(std::ranges::equal(shown.Pixels(), expected.Pixels())) << "round " << round;
    }
}

// A decoding may still run when its texture is gone, and one that was started ahead is taken when it is drawn.
TEST_F(Drawing, ATextureDecodedAheadIsAtHandAndMayBeDroppedMeanwhile) {
    int reads = 0;
    for (int round = 0; round < 20; ++round) {
        const Texture dropped("dropped", {4, 4}, FileOf("red"), &Plain);
        dropped.Prepare();
    }
    const Texture ahead("ahead", {4, 4}, FileOf("red", &reads), &Plain);
    EXPECT_FALSE(ahead.IsAtHand());
    ahead.Prepare();
    ahead.Prepare();
    Workers().WaitUntilIdle();
    EXPECT_TRUE(ahead.IsAtHand());
    EXPECT_FALSE(ahead.IsReady());
    EXPECT_EQ(Render([&](Painter& painter) {
                  painter.DrawSprite(ahead, ahead.Bounds(), {0, 0, 9, 9});
              }).At(5, 5),
              kRed);
    EXPECT_TRUE(ahead.IsReady());
    EXPECT_EQ(reads, 1);
}

TEST_F(Drawing, InputGoesDownTheLayersUntilOneTakesIt) {
    TestLayer top({}, 2);
    TestLayer bottom({}, 0);
    TestLayer middle({}, 1);
    middle.takesInput = true;
    MainScreen().Tap({5, 5});
    EXPECT_EQ(top.events.size(), 2U);
    EXPECT_EQ(middle.events.size(), 2U);
    EXPECT_TRUE(bottom.events.empty());
}

}  // namespace
}  // namespace tessaly::engine
