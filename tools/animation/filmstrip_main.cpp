// Draws an animation file as a film strip: one row for each of its animations.

#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "animation/compiler.h"
#include "platform/engine/color.h"
#include "platform/engine/engine.h"
#include "platform/engine/geometry.h"
#include "platform/engine/painter.h"
#include "platform/engine/screen.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_template.h"

namespace tessaly::animation_tools {
namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Rect;
using engine::Vec2;

// A limit for the width of a whole row, not of one frame.
constexpr float kWidestStrip = 2000;
constexpr float kCaptionHeight = 24;
constexpr Color kGround = Color::FromRgb(0x134a4d);

// An empty skin means the figure's plain look, and an empty animation means all of them. The
// number of frames must be at least 2, which the command line checks.
struct Options {
    std::string file;
    std::string output;
    std::string skin;
    std::string animation;
    int frames = 8;
};

// Lays the frames out as a grid, with an animation in each row and time running to the right. The
// layout is fixed in the constructor, so Size can be asked before anything is drawn.
class FilmStrip final : public engine::ScreenLayer {
public:
    FilmStrip(std::shared_ptr<skeleton::SkeletonTemplate> shown, const Options& options)
        : source(std::move(shown)), frames(options.frames), skin(source->data.FindSkin(options.skin)) {
        // No skin found is an error just when one was asked for.
        if (!options.skin.empty() && skin == nullptr) throw std::runtime_error("there is no skin " + options.skin);
        for (const skeleton::Animation& animation : source->data.animations) {
            // Points into the template's data, which the shared pointer in source keeps alive.
            if (options.animation.empty() || animation.name == options.animation) rows.push_back(&animation);
        }
        if (rows.empty()) throw std::runtime_error("there is no such animation");
        // Shrinks wide strips and leaves narrow ones alone. Eight frames of 400 units would take
        // 3200, so the zoom is 2000 / 3200 = 0.625 and a cell is 250 wide; eight of 100 fit and
        // keep 1.
        zoom = std::min(1.0F, kWidestStrip / (source->data.size.x * static_cast<float>(frames)));
        // The caption's height is added after the zoom, so the text stays readable in a shrunken
        // strip.
        cell = source->data.size * zoom + Vec2{0, kCaptionHeight};
    }

    [[nodiscard]] Vec2 Size() const { return cell * Vec2{static_cast<float>(frames), static_cast<float>(rows.size())}; }

    void Draw(engine::Painter& painter) override {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (int frame = 0; frame < frames; ++frame) {
                // Takes back the cell's translation, clip and scale at the end of each turn;
                // otherwise they would add up from cell to cell.
                const engine::Painter::Scope scope(painter);
                painter.Translate(cell * Vec2{static_cast<float>(frame), static_cast<float>(row)});
                // Dividing by one less than the number of frames puts the first at 0 and the last
                // at the very end: five frames of a 1 s animation show 0, 0.25, 0.5, 0.75 and 1. A
                // single frame would divide by zero.
                DrawFrame(painter, *rows[row],
                          rows[row]->duration * static_cast<float>(frame) / static_cast<float>(frames - 1));
            }
        }
    }

private:
    void DrawFrame(engine::Painter& painter, const skeleton::Animation& animation, float time) const {
        // One unit less on each side leaves a gap of two between neighbours.
        const Rect area = Rect::At({}, cell).Inflated(-1);
        painter.Clip(area);
        painter.FillRect(area, kGround);
        painter.DrawText(fmt::format("{} {:.2f}", animation.name, time), {6, 18}, {.size = 14});

        // A new figure for each cell goes from the start to its time in one step, so no frame
        // depends on those drawn before it.
        skeleton::Skeleton figure(source);
        if (skin != nullptr) figure.SetSkin(*skin);
        figure.Play(animation.name);
        figure.Advance(time);
        // The middle of the space below the caption: in a cell 274 high, (274 + 24) / 2 = 149,
        // which is 125 below the caption's edge at 24.
        painter.Translate({cell.x / 2, (cell.y + kCaptionHeight) / 2});
        painter.ScaleContent(zoom);
        figure.Draw(painter);
    }

    // Must stay declared before skin, whose initialiser looks the skin up in it.
    std::shared_ptr<skeleton::SkeletonTemplate> source;
    int frames;
    const skeleton::Skin* skin;
    std::vector<const skeleton::Animation*> rows;
    float zoom = 1;
    Vec2 cell;
};

void Shoot(const Options& options) {
    // The process number keeps strips that are made at the same time out of each other's folder.
    const fs::path scratch = fs::temp_directory_path() / fmt::format("tessaly-filmstrip-{}", getpid());
    const auto bytes = CompileAnimation("rsvg-convert", options.file, scratch).bytes;
    // Called once for each engine, so that no template is carried over from the measuring engine
    // to the real one.
    const auto decode = [&] {
        auto source = skeleton::SkeletonTemplate::Decode(options.file, bytes);
        if (!source) throw std::runtime_error("cannot read " + options.file);
        return source;
    };
    // Decoding needs an engine, and the real one needs the strip's size.
    const auto size = [&] {
        // Lives just for this call: the temporary strip and then the engine are gone before the
        // real engine is made.
        const engine::Engine measuring;
        return FilmStrip(decode(), options).Size();
    }();
    engine::Engine engine({.size = size});
    // Declared after the engine and so destroyed before it. The screen is given the strip itself,
    // which has to exist until the screenshot is taken.
    FilmStrip strip(decode(), options);
    engine::MainScreen().AddLayer(strip);
    if (!engine.SaveScreenshot(options.output)) throw std::runtime_error("cannot write " + options.output);
}

}  // namespace
}  // namespace tessaly::animation_tools

int main(int argc, char** argv) {
    tessaly::animation_tools::Options options;
    CLI::App command("Draws an animation file as a film strip.");
    command.add_option("FILE", options.file, "The animation's JSON file")->required();
    command.add_option("PNG", options.output, "The picture to write")->required();
    command.add_option("--skin", options.skin, "The skin to wear");
    command.add_option("--animation", options.animation, "Only this animation");
    command.add_option("--frames", options.frames, "Frames in a row")->check(CLI::Range(2, 60));
    // Returns from main by itself on a wrong command line or a call for help, so nothing below
    // runs then.
    CLI11_PARSE(command, argc, argv);
    try {
        tessaly::animation_tools::Shoot(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
