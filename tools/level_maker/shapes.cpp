/*
 * Splits the text into named outlines and checks them once all lines are read, since a shape ends
 * only where the next name begins.
 */
#include "level_maker/shapes.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::levels {
namespace {

constexpr int kMaxSide = 8;

bool IsSound(const Shape& shape) {
    // The test for no rows comes first, because Width reads the first row.
    if (shape.rows.empty() || shape.Height() > kMaxSide || shape.Width() > kMaxSide) return false;
    return std::ranges::all_of(shape.rows, [&shape](const auto& row) { return std::ssize(row) == shape.Width(); }) &&
           std::ranges::any_of(shape.rows, [](const auto& row) { return row.find('#') != std::string::npos; });
}

}  // namespace

std::vector<Shape> ParseShapes(std::string_view text) {
    std::vector<Shape> shapes;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with(';')) continue;
        // Any character besides '.' and '#' makes the line a name, so a name of those two alone
        // would count as a row. Rows before the first name are dropped.
        if (line.find_first_not_of(".#") != std::string::npos) {
            shapes.push_back({line});
        } else if (!shapes.empty()) {
            shapes.back().rows.push_back(line);
        }
    }
    for (const Shape& shape : shapes) {
        if (!IsSound(shape)) throw std::runtime_error("the shape \"" + shape.name + "\" is empty, ragged or too large");
    }
    return shapes;
}

}  // namespace tessaly::levels
