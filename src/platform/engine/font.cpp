/*
 * Measures characters and keeps pictures of them in shared textures. Measures come from an
 * unhinted face at one large size and are scaled, while a second face is resized to draw. On a
 * miss, GlyphOf passes from Render, which crops and thickens the ink, to GlyphPages, which finds
 * it a place. Failures are cached as empty results. What GlyphOf returns, and the texture behind
 * it, last until TrimCache drops the cache.
 */
#include "platform/engine/font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/engine/sdl.h"
#include "platform/engine/texture.h"

namespace tessaly::engine {
namespace {

using Face = Handle<TTF_Font, TTF_CloseFont>;

// Measures are taken at this size, where whole pixels are exact enough.
constexpr int kMeasuringSize = 1024;
// Sizes and spreads are cached in quarters of a pixel. At this resolution a point is such a quarter.
constexpr float kStepsPerPixel = 4;
constexpr unsigned kQuarterPixelDpi = 18;
constexpr float kLargestSize = 400;
constexpr float kLargestSpread = 24;
constexpr int kPageSize = 512;
// Pages that may fill up beyond those that one frame needs.
constexpr std::size_t kSparePages = 1;

struct Ink {
    Image image;  // White, with the coverage as its alpha and a clear border.
    Vec2 offset;
};

// Rounds to the nearest quarter: 24.3 pixels become 97 steps, or 24.25 pixels. The clamp keeps
// sizes within 1600 steps and spreads within 96, so that each fits its 16 bits of GlyphOf's key.
int Steps(float pixels, float largest) {
    return static_cast<int>(std::lround(std::clamp(pixels, 0.0F, largest) * kStepsPerPixel));
}

// A pixel's coverage says how far the edge reaches into it, which keeps the grown edge smooth.
void Stamp(Image& image, int x, int y, std::uint8_t coverage, float spread) {
    const int reach = static_cast<int>(std::ceil(spread));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            // Coverage falls by 255 for each pixel past the spread. With a spread of 1.5, a fully
            // covered pixel gives 255 at distance 1, and 255 - 127.5, cut to 127, at distance 2.
            const float grown = std::clamp(static_cast<float>(coverage) + (spread - distance) * 255, 0.0F, 255.0F);
            std::uint8_t& alpha = image.At(x + dx, y + dy).a;
            alpha = std::max(alpha, static_cast<std::uint8_t>(grown));
        }
    }
}

Ink Render(TTF_Font* face, char32_t character, float spread) {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    if (TTF_GlyphMetrics32(face, character, &left, &right, &bottom, &top, nullptr) != 0) return {};
    const Surface line(TTF_RenderGlyph32_Blended(face, character, SDL_Color{255, 255, 255, 255}));
    if (!line || right <= left || top <= bottom) return {};

    // The surface is a whole line high, and is shifted for ink left of the pen or above the ascent.
    const SDL_Point pen{std::max(0, -left), std::max(TTF_FontAscent(face), top)};
    const SDL_Rect whole{0, 0, line->w, line->h};
    SDL_Rect box{pen.x + left, pen.y - top, right - left, top - bottom};
    if (SDL_IntersectRect(&whole, &box, &box) == SDL_FALSE) return {};

    // Stamp writes as far out as the rounded-up spread, so the image must have that much room; the
    // extra pixel stays clear against neighbours on the page.
    const int margin = static_cast<int>(std::ceil(spread)) + 1;
    Image image(box.w + 2 * margin, box.h + 2 * margin, Pixel{255, 255, 255, 0});
    for (int y = 0; y < box.h; ++y) {
        const auto* row = static_cast<const Uint32*>(line->pixels) + (box.y + y) * (line->pitch / 4) + box.x;
        for (int x = 0; x < box.w; ++x) {
            const auto coverage = static_cast<std::uint8_t>(row[x] >> 24U);
            if (coverage > 0) Stamp(image, x + margin, y + margin, coverage, spread);
        }
    }
    // Y runs downwards: with left 2, top 20, an ascent of 30 and a margin of 1, the box starts at
    // (2, 10), the pen is at (0, 30), and the offset is (1, -21).
    return {std::move(image), {static_cast<float>(box.x - pen.x - margin), static_cast<float>(box.y - pen.y - margin)}};
}

// Textures that are filled with glyphs row by row.
class GlyphPages {
public:
    Glyph Add(Ink ink) {
        const int width = ink.image.Width();
        const int height = ink.image.Height();
        if (width == 0 || width > kPageSize || height > kPageSize) return {};
        // The row must end before the page is tested, because this moves y down by the row's
        // tallest glyph and may leave too little room below.
        if (x + width > kPageSize) {
            x = 0;
            y += std::exchange(rowHeight, 0);
        }
        if (pages.empty() || y + height > kPageSize) {
            // Glyphs hold plain pointers to these textures, so each has its own allocation, which
            // stays put when the vector grows.
            pages.push_back(std::make_unique<Texture>(Image(kPageSize, kPageSize)));
            x = y = rowHeight = 0;
        }
        pages.back()->Update(std::move(ink.image), x, y);
        const Rect source{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                          static_cast<float>(height)};
        x += width;
        rowHeight = std::max(rowHeight, height);
        return {pages.back().get(), source, ink.offset};
    }

    [[nodiscard]] std::size_t Count() const { return pages.size(); }

private:
    std::vector<std::unique_ptr<Texture>> pages;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
};

}  // namespace

struct Font::Impl {
    // False when the file cannot be read; text then has no size and no ink.
    bool Open() {
        if (!std::exchange(tried, true)) {
            hasLibrary = TTF_Init() == 0;
            measuring.reset(TTF_OpenFont(path.c_str(), kMeasuringSize));
            rendering.reset(TTF_OpenFont(path.c_str(), kMeasuringSize));
            if (measuring && rendering) {
                TTF_SetFontHinting(measuring.get(), TTF_HINTING_NONE);
                TTF_SetFontHinting(rendering.get(), TTF_HINTING_LIGHT);
            } else {
                Log::Error(fmt::format("cannot open the font {}: {}", path, TTF_GetError()));
            }
        }
        return measuring && rendering;
    }

    std::string path;
    bool tried = false;
    bool hasLibrary = false;
    Face measuring;
    Face rendering;
    // Zero is no size that GlyphOf draws at, so the first picture always sets the face's size.
    int renderingSteps = 0;
    std::unordered_map<char32_t, int> advances;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    GlyphPages pages;
    std::size_t pagesNeeded = 1;  // By the first frame after the last trimming.
    bool justTrimmed = false;
};

Font::Font(std::string path) : impl(std::make_unique<Impl>()) {
    impl->path = std::move(path);
}

Font::~Font() {
    // The faces must close before the library shuts down, and the flag goes with impl, so it is
    // copied first.
    const bool hasLibrary = impl->hasLibrary;
    impl.reset();
    if (hasLibrary) TTF_Quit();
}

float Font::Advance(char32_t character, float size) {
    // The zero goes in first, so a control character or a failed lookup keeps no width and is not
    // tried again. An advance of 512 at the measuring size becomes 512 * 24 / 1024 = 12 at size
    // 24.
    const auto [entry, isNew] = impl->advances.try_emplace(character, 0);
    if (isNew && character >= U' ' && impl->Open()) {
        TTF_GlyphMetrics32(impl->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
    }
    return static_cast<float>(entry->second) * size / kMeasuringSize;
}

float Font::Measure(std::string_view text, const TextStyle& style) {
    float width = 0;
    while (!text.empty()) width += Advance(TakeCodePoint(text), style.size) + style.letterSpacing;
    return width;
}

float Font::Ascent(float size) {
    return impl->Open() ? static_cast<float>(TTF_FontAscent(impl->measuring.get())) * size / kMeasuringSize : 0;
}

float Font::LineHeight(float size) {
    return impl->Open() ? static_cast<float>(TTF_FontHeight(impl->measuring.get())) * size / kMeasuringSize : 0;
}

const Glyph& Font::GlyphOf(char32_t character, float pixelSize, float spread) {
    const int sizeSteps = Steps(pixelSize, kLargestSize);
    const int spreadSteps = Steps(spread, kLargestSpread);
    // For 'A' at 24 pixels with a spread of 1.5, this packs 0x41, 96 and 6 into
    // 0x0000004100600006.
    const std::uint64_t key = std::uint64_t{character} << 32U | static_cast<unsigned>(sizeSteps << 16 | spreadSteps);
    const auto [entry, isNew] = impl->glyphs.try_emplace(key);
    if (isNew && character > U' ' && sizeSteps > 0 && impl->Open()) {
        TTF_Font* face = impl->rendering.get();
        if (std::exchange(impl->renderingSteps, sizeSteps) != sizeSteps) {
            TTF_SetFontSizeDPI(face, sizeSteps, kQuarterPixelDpi, kQuarterPixelDpi);
        }
        // Takes the rounded spread rather than the one asked for, so that the picture depends only
        // on its key.
        entry->second = impl->pages.Add(Render(face, character, static_cast<float>(spreadSteps) / kStepsPerPixel));
    }
    return entry->second;
}

void Font::TrimCache() {
    // Keeps a frame that needs many pages from being trimmed after every drawing. From a need of
    // 1, a count of 3 exceeds 1 + 1 and is dropped; if the next frame fills 3 again, the need
    // becomes 3 and only a fifth page trims.
    if (std::exchange(impl->justTrimmed, false)) impl->pagesNeeded = std::max<std::size_t>(impl->pages.Count(), 1);
    if (impl->pages.Count() <= impl->pagesNeeded + kSparePages) return;
    impl->justTrimmed = true;
    // The entries point into the pages, so both must go together; the advances use no texture and
    // stay.
    impl->glyphs.clear();
    impl->pages = {};
}

}  // namespace tessaly::engine
