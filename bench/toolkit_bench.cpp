// What the toolkit adds to the cost of a frame: a board of 300 tiles against a bare SDL loop, and a screen at rest.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "figures.h"
#include "platform/engine/asset_source.h"  // IWYU pragma: keep (a bundle is read through its pointer)
#include "platform/engine/engine.h"
#include "platform/engine/geometry.h"
#include "platform/engine/image.h"
#include "platform/engine/screen.h"
#include "platform/toolkit/layout/description.h"
#include "platform/toolkit/stage.h"
#include "preview/built_packages.h"
#include "ui/bindings/GameScene.h"

namespace tessaly {
namespace {

using engine::DisplayMode;
using engine::Rect;
using engine::Vec2;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kTiles = 300;
// Seven rows of seven. 300 tiles fill six layers with 294 and leave 6 for a seventh.
constexpr int kTilesPerLayer = 49;
constexpr int kTilesPerRow = 7;
constexpr int kGemTypes = 25;
constexpr float kPitch = 88;

// The deleter is a plain function pointer, so each owner must be given its SDL function when it is
// made, even while it is still empty.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// An engine and a stage with the level screen's package.
struct Table {
    // The package and the binders come before any CreateInstance call, so a Table can be filled as
    // soon as it is built.
    explicit Table(DisplayMode mode) : engine({.mode = mode, .size = Vec2{kWidth, kHeight}}) {
        preview::LoadBuiltPackage("GameScene");
        A_CommonBinder::BindAll();
        GameSceneBinder::BindAll();
    }

    // Piles the tiles up in the board's layers; all but the top ones are covered.
    void Deal(fui_MainBox& board) {
        for (int i = 0; i < kTiles; ++i) {
            // Tile 100 is in layer 2 at place 2, which is row 0, column 2. The last, 299, is in
            // layer 6, so the board needs at least seven children, each of them a component, or
            // the cast below throws.
            const auto [layer, place] = std::div(i, kTilesPerLayer);
            const auto [row, column] = std::div(place, kTilesPerRow);
            auto& tile =
                dynamic_cast<toolkit::Component&>(board.GetChildAt(layer)).AddChild(fui_ItemIcon::CreateInstance());
            // Neighbouring layers are half a pitch apart, so a tile lies across the corners of
            // those beneath it. Tile 100, in an even layer, goes to (2.5, 0.5) * 88 = (220, 44).
            const float stagger = layer % 2 == 0 ? 0.5F : 1;
            tile.SetPosition(Vec2{static_cast<float>(column) + stagger, static_cast<float>(row) + stagger} * kPitch);
            tile.image->SetUrl("ui://GameScene/UI_1_icon_" + std::to_string(i % kGemTypes));
            // Tiles 0 to 250 are darkened. The last 49 keep their full colour: the 6 of the
            // seventh layer and 43 of the sixth, whose other 6 lie under them.
            if (i < kTiles - kTilesPerLayer) tile.SetColor({0.5F, 0.5F, 0.5F, 1});
            tiles.push_back(&tile);
        }
    }

    // Draws only when something on the screen is out of date. The board's benchmark therefore
    // invalidates the screen before each call, while the one at rest counts on nothing being
    // drawn.
    void Frame() {
        engine.Step();
        engine::MainScreen().DrawIfInvalid();
    }

    // Declared before the stage, so it is built first and destroyed last.
    engine::Engine engine;
    toolkit::Stage stage;
    std::vector<fui_ItemIcon*> tiles;
};

// Copies the tiles' sprites, a ground and a gem each, from the same atlas to the same places, with SDL alone.
class BareLoop {
public:
    // The tiles must already lie in their final places with their pictures set. Everything needed
    // is copied here, so later changes to them do not show in this loop.
    BareLoop(DisplayMode mode, const std::vector<fui_ItemIcon*>& tiles) {
        if (mode == DisplayMode::Window) {
            window.reset(SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0));
            renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
        } else {
            surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 0, SDL_PIXELFORMAT_RGBA32));
            renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        }
        // This check covers the window and the surface too, as SDL makes no renderer from a null
        // one.
        if (!renderer) throw std::runtime_error(SDL_GetError());
        LoadAtlas();
        const auto package = toolkit::layout::Read(
            *preview::OpenBuiltBundle("GameScene", "Desc")->Read(toolkit::layout::kDescriptionEntry));
        for (const fui_ItemIcon* tile : tiles) {
            // The ground comes before the gem, because Frame draws in this order and the later
            // sprite lies on top.
            for (const toolkit::Image* image : std::initializer_list<toolkit::Image*>{tile->back, tile->image}) {
                const std::string name = image->Url().substr(image->Url().rfind('/') + 1);
                const auto [x, y, width, height] =
                    std::ranges::find(package.pictures, name, &toolkit::layout::Picture::name)->region;
                const Rect place = image->GlobalBounds();
                // One channel is enough for the light, since Deal darkens all three alike: 0.5 *
                // 255 is cut to 127.
                sprites.push_back({{x, y, width, height},
                                   {place.x, place.y, place.width, place.height},
                                   static_cast<Uint8>(tile->GetColor().r * 255)});
            }
        }
    }

    void Frame() {
        SDL_RenderClear(renderer.get());
        for (const auto& [source, target, light] : sprites) {
            // The tint belongs to the texture, which all sprites share, so it is set anew before
            // each copy.
            SDL_SetTextureColorMod(atlas, light, light, light);
            SDL_RenderCopyF(renderer.get(), atlas, &source, &target);
        }
        // SDL may hold the copies back until now, so the time of a frame has to include this call.
        SDL_RenderPresent(renderer.get());
    }

private:
    struct Sprite {
        SDL_Rect source;
        SDL_FRect target;
        Uint8 light;
    };

    // Needs the renderer, as the texture is created for it. A missing entry or a picture that
    // cannot be decoded throws from value().
    void LoadAtlas() {
        const auto png = preview::OpenBuiltBundle("GameScene", "Res")->Read(toolkit::layout::kAtlasEntry);
        const engine::Image image = engine::Image::Decode(png.value()).value();
        atlas = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.Width(),
                                  image.Height());
        // The last argument is the length of a row in bytes, not in pixels.
        SDL_UpdateTexture(atlas, nullptr, image.Pixels().data(),
                          image.Width() * static_cast<int>(sizeof(engine::Pixel)));
        SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(atlas, SDL_ScaleModeLinear);
    }

    // Members are destroyed from the last to the first, so the renderer goes before the surface or
    // window that it draws to, and takes the atlas with it.
    Owned<SDL_Window> window{nullptr, SDL_DestroyWindow};
    Owned<SDL_Surface> surface{nullptr, SDL_FreeSurface};
    Owned<SDL_Renderer> renderer{nullptr, SDL_DestroyRenderer};
    SDL_Texture* atlas = nullptr;  // The renderer owns it.
    std::vector<Sprite> sprites;
};

// The two loops take turns, so that the machine's load weighs on both alike.
void BoardOf300Tiles(benchmark::State& state, DisplayMode mode) {
    // SDL reads this hint when a renderer is created, so it is set before the table and the bare
    // loop exist. Waiting for the display's refresh would otherwise hide the difference between
    // the two.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    Table table(mode);
    fui_MainBox& board = table.stage.Root().AddChild(fui_MainBox::CreateInstance());
    board.SetPosition(table.stage.Root().Size() / 2);
    table.Deal(board);
    // Built after the deal, since it copies where the tiles lie.
    BareLoop bare(mode, table.tiles);
    // One frame each before the clock runs, so that the work of a first drawing does not count.
    table.Frame();
    bare.Frame();

    double toolkitTime = 0;
    double bareTime = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        engine::MainScreen().SetViewport(engine::MainScreen().Viewport());  // Has every pixel drawn again.
        toolkitTime += figures::SecondsOf([&] { table.Frame(); });
        bareTime += figures::SecondsOf([&] { bare.Frame(); });
    }
    // The sums become a mean time per frame, which does not depend on how many iterations the
    // library chose.
    const auto frames = static_cast<double>(state.iterations());
    const std::string place = mode == DisplayMode::Window ? "in a window" : "off the screen";
    figures::ReportRatio("A frame of 300 tiles " + place + ", against bare SDL", toolkitTime / frames,
                         bareTime / frames, 1.5);
}
// Without a fixed number of iterations the library may call the function several times, and each
// call builds its own table and reports.
BENCHMARK_CAPTURE(BoardOf300Tiles, Window, DisplayMode::Window)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BoardOf300Tiles, Software, DisplayMode::OffScreen)->UseRealTime()->Unit(benchmark::kMillisecond);

void LevelScreenAtRest(benchmark::State& state) {
    Table table(DisplayMode::OffScreen);
    fui_GameScene& screen = table.stage.Root().AddChild(fui_GameScene::CreateInstance());
    screen.ButtonDiamond->SetVisible(false);
    table.Deal(*screen.MainBox);
    // Lets what moves at the opening run its course. The frame after it draws what is still
    // outstanding, so that the loop starts with nothing to draw.
    table.engine.StepSeconds(3);
    table.Frame();

    const std::int64_t drawnBefore = engine::MainScreen().FramesDrawn();
    // Made last before the loop, so that the set-up's allocations stay out of the count.
    const AllocationCounter allocations;
    for ([[maybe_unused]] const auto iteration : state) table.Frame();
    // Asked before the report below, whose own text may allocate.
    allocations.ExpectNone("the level screen at rest");
    figures::ReportNone("Drawings of the level screen at rest", engine::MainScreen().FramesDrawn() - drawnBefore);
}
BENCHMARK(LevelScreenAtRest);

}  // namespace
}  // namespace tessaly
