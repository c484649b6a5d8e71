#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "driver/catalog.h"
#include "gtest/gtest.h"
#include "platform/base/file.h"
#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/engine/screen.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/inspection.h"
#include "platform/toolkit/stage.h"
#include "platform/toolkit/text_field.h"
#include "platform/toolkit/text_layout.h"
#include "support/game_fixture.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

// Text smaller than this needs a contrast of at least kLeastContrast with what lies under it.
constexpr float kLargeText = 28;
constexpr double kLeastContrast = 4.5;
// A text that is this share of its pixels short of the contrast still passes, for the edges of a badge or a gradient.
constexpr double kSpareShare = 0.1;
// An outline at least this wide separates a text from whatever lies under it.
constexpr float kSeparatingOutline = 2;

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(double r, double g, double b) {
    return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}

double Contrast(double one, double other) {
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

bool IsGrayed(const toolkit::Element& element) {
    for (const toolkit::Element* at = &element; at != nullptr; at = at->Parent()) {
        if (at->Grayed()) return true;
    }
    return false;
}

std::vector<float> TypeScale() {
    const auto theme = nlohmann::json::parse(ReadFile(TESSALY_THEME), nullptr, true, /*ignore_comments=*/true);
    return theme.at("typeScale").get<std::vector<float>>();
}

// One run of a small text that lacks contrast, or a size off the scale.
struct Fault {
    std::string where;
    std::string what;
};

double LuminanceOf(const engine::Pixel& p) {
    return Luminance(p.r / 255.0, p.g / 255.0, p.b / 255.0);
}

struct Measured {
    int pixels = 0;
    int poor = 0;   // under kLeastContrast with the ink
    int drawn = 0;  // that the text changes
    double worst = 21;
};

// The pixels of a text's box, as drawn with it and without it. The ink is the drawn pixel that differs most from what
// lies under it, so that a mask, a tint or a fade over the text counts as the player sees it.
Measured Measure(const engine::Image& shown, const engine::Image& under, engine::Vec2 from, engine::Vec2 to) {
    Measured measured;
    const int left = std::max(0, static_cast<int>(from.x)), right = std::min(under.Width(), static_cast<int>(to.x));
    const int top = std::max(0, static_cast<int>(from.y)), bottom = std::min(under.Height(), static_cast<int>(to.y));
    double ink = 0, most = -1;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const double difference = std::abs(LuminanceOf(shown.At(x, y)) - LuminanceOf(under.At(x, y)));
            if (shown.At(x, y) != under.At(x, y)) ++measured.drawn;
            if (difference > most) std::tie(most, ink) = std::pair(difference, LuminanceOf(shown.At(x, y)));
        }
    }
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const double contrast = Contrast(ink, LuminanceOf(under.At(x, y)));
            ++measured.pixels;
            if (contrast < kLeastContrast) ++measured.poor;
            measured.worst = std::min(measured.worst, contrast);
        }
    }
    return measured;
}

class Look : public GameFixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { options.engine.size = {720, static_cast<float>(GetParam())}; }

    // Every shown text of the window: its sizes on the scale, and each run under kLargeText readable over the pixels
    // that lie under it, which a frame drawn without the small texts gives.
    std::vector<Fault> Check(std::string_view window, const std::vector<float>& scale) {
        std::vector<Fault> faults;
        if (!IsOpen(window)) return faults;
        std::vector<toolkit::TextField*> small;
        toolkit::VisitShown(Find<toolkit::Component>(window), [&](const std::string& path, toolkit::Element& element) {
            auto* text = dynamic_cast<toolkit::TextField*>(&element);
            if (text == nullptr || text->PlainText().empty()) return;
            const float asked = text->Format().size;
            if (std::ranges::find(scale, asked) == scale.end()) {
                faults.push_back({path, fmt::format("size {} is not on the type scale", asked)});
            }
            const bool hasSmallRun = std::ranges::any_of(text->Layout().runs, [](const toolkit::TextRun& run) {
                return run.style.size < kLargeText && run.text.find_first_not_of(' ') != std::string::npos;
            });
            if (hasSmallRun && !IsGrayed(*text) && text->Format().outline < kSeparatingOutline) {
                small.push_back(text);
            }
        });
        const engine::Image shown = engine::MainScreen().Capture();
        for (toolkit::TextField* text : small) text->SetVisible(false);
        const engine::Image under = engine::MainScreen().Capture();
        for (toolkit::TextField* text : small) text->SetVisible(true);
        const float pixelsPerUnit = static_cast<float>(under.Width()) / toolkit::Stage::Current().Root().Width();

        for (const toolkit::TextField* text : small) {
            for (const toolkit::TextRun& run : text->Layout().runs) {
                if (run.style.size >= kLargeText || run.text.find_first_not_of(' ') == std::string::npos) continue;
                const engine::Vec2 from = text->LocalToGlobal({run.pen.x, run.pen.y - run.style.size * 0.8F});
                const engine::Vec2 to = text->LocalToGlobal({run.pen.x + run.width, run.pen.y + run.style.size * 0.1F});
                const auto [pixels, poor, drawn, worst] =
                    Measure(shown, under, from * pixelsPerUnit, to * pixelsPerUnit);
                // A text that draws nothing is covered by a window above, and the player does not see it.
                if (drawn > 0 && poor > kSpareShare * pixels) {
                    faults.push_back({fmt::format("{} \"{}\" at {}, {}", text->Name(), run.text, from.x, from.y),
                                      fmt::format("size {}: {:.0f}% of it under 4.5:1, down to {:.2f}:1",
                                                  run.style.size, 100.0 * poor / pixels, worst)});
                }
            }
        }
        return faults;
    }
};

// Each window as it is on top: the others are closed first, the level screen's guide too.
TEST_P(Look, EveryWindowSetsItsTextsOnTheScaleAndItsSmallTextsReadably) {
    WaitForWindow("GameScene");
    Wait(2);
    const auto scale = TypeScale();
    for (const driver::CatalogEntry& entry : driver::Catalog()) {
        const std::string window(entry.type.name);
        for (const std::string& other : Windows()) {
            if (other != "GameScene" && other != "WinNotice") Ui().CloseWindow(other, NavigationMode::None);
        }
        ShowSample(window);
        Wait(1.5);
        if (!IsOpen(window)) continue;  // It closes by itself.
        const auto open = Windows();
        for (auto above = std::ranges::find(open, window) + 1; above != open.end(); ++above) {
            if (*above != "WinNotice") Ui().CloseWindow(*above, NavigationMode::None);
        }
        Wait(0.5);
        for (const auto& [where, what] : Check(window, scale)) ADD_FAILURE() << window << ": " << where << ": " << what;
        if (window != "GameScene") Ui().CloseWindow(window, NavigationMode::None);
        Wait(0.3);
    }
}

// Every amount that a window names in yuan is written one way: two decimals, then the unit. A figure that a player
// reads as "3.4" beside "3.40元" is one that they cannot compare at a glance.
TEST_F(GameFixture, EveryWindowWritesEachAmountWithTwoDecimalsAndItsUnit) {
    WaitForWindow("GameScene");
    Wait(2);
    const std::regex amount(R"((\d[\d.,]*)\s*元)");
    const std::regex written(R"(\d+\.\d\d)");
    for (const driver::CatalogEntry& entry : driver::Catalog()) {
        const std::string window(entry.type.name);
        ShowSample(window);
        Wait(1.5);
        if (!IsOpen(window)) continue;
        toolkit::VisitShown(Find<toolkit::Component>(window), [&](const std::string& path, toolkit::Element& element) {
            const auto* text = dynamic_cast<const toolkit::TextField*>(&element);
            if (text == nullptr) return;
            const std::string plain = text->PlainText();
            for (auto found = std::sregex_iterator(plain.begin(), plain.end(), amount); found != std::sregex_iterator();
                 ++found) {
                EXPECT_TRUE(std::regex_match((*found)[1].str(), written)) << window << ": " << path << ": " << plain;
            }
        });
        if (window != "GameScene") Ui().CloseWindow(window, NavigationMode::None);
        Wait(0.3);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, Look, testing::Values(1280, 1560));

}  // namespace
}  // namespace tessaly
