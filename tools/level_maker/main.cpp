/*
 * Reads the outlines, designs a level for each in the order they stand, and writes the maps as one
 * JSON array. A map is checked before its row is made, and a line about it is printed. The whole
 * table is built in memory before the output is written, so an error in a shape or a map leaves an
 * earlier table as it was.
 */
#include <fmt/core.h>
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "gameplay/rules/board_builder.h"
#include "gameplay/rules/map_data.h"
#include "level_maker/level_design.h"
#include "level_maker/shapes.h"
#include "platform/base/file.h"

namespace tessaly::levels {
namespace {

// One line for a level. No tile is turned, so "Rotation" is left at its default.
std::string RowOfTable(const BaseMapData& map) {
    std::vector<std::string> blocks;
    blocks.reserve(map.BlockDataArray.size());
    for (const BlockData& block : map.BlockDataArray) {
        // Doubled braces come out as single ones, and the raw string spares the JSON quotes their
        // backslashes.
        blocks.push_back(fmt::format(R"({{"Row":{},"Column":{},"Layer":{}}})", block.Row, block.Column, block.Layer));
    }
    return fmt::format(R"({{"ItemTypeCount":[{}],"BlockDataArray":[{}]}})", fmt::join(map.ItemTypeCount, ","),
                       fmt::join(blocks, ","));
}

// The place of a shape decides its level, counted from 1. The number of shapes also stretches the
// curves of the design, so one more shape at the end can change the levels before it.
std::string MakeTable(const std::vector<Shape>& shapes, std::uint64_t seed) {
    const int levelCount = static_cast<int>(shapes.size());
    std::vector<std::string> rows;
    for (int level = 1; level <= levelCount; ++level) {
        const Shape& shape = shapes[level - 1];
        const auto [map, winRate] = DesignLevel(shape, level, levelCount, seed);
        if (const auto fault = FindMapFault(map, level)) throw std::runtime_error(shape.name + ": " + *fault);
        // The counts hold a zero for a gem that was not drawn, so 2,0,1 is a map of two gems.
        fmt::print("{:2} {:13} {:3} tiles, {:2} gems, {:3.0f}% won without help\n", level, shape.name,
                   map.BlockDataArray.size(), std::ranges::count_if(map.ItemTypeCount, [](int n) { return n > 0; }),
                   100 * winRate);
        rows.push_back(RowOfTable(map));
    }
    return fmt::format("[\n{}\n]\n", fmt::join(rows, ",\n"));
}

}  // namespace
}  // namespace tessaly::levels

int main(int argc, char** argv) {
    using namespace tessaly;

    std::string shapes;
    std::string table;
    std::uint64_t seed = 1;
    CLI::App app("Makes the table of level maps. The same shapes and seed give the same table.");
    app.add_option("shapes", shapes, "The outlines: tools/level_maker/shapes.txt")->required();
    app.add_option("table", table, "The MapDataNormal.json to write")->required();
    app.add_option("--seed", seed)->capture_default_str();
    // Returns from main by itself after --help or a bad option.
    CLI11_PARSE(app, argc, argv);

    try {
        WriteFile(table, levels::MakeTable(levels::ParseShapes(ReadFile(shapes)), seed));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
