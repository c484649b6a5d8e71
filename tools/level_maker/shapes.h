#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaly::levels {

// The outline of a level, one character for each tile: '#' where a tile lies.
struct Shape {
    std::string name;
    std::vector<std::string> rows;

    [[nodiscard]] int Width() const { return static_cast<int>(rows.front().size()); }
    [[nodiscard]] int Height() const { return static_cast<int>(rows.size()); }
    [[nodiscard]] bool Has(int row, int column) const {
        return row < Height() && column < Width() && rows[row][column] == '#';
    }
};

// Reads the text of shapes.txt. Throws on a shape that is empty, ragged or too large.
[[nodiscard]] std::vector<Shape> ParseShapes(std::string_view text);

}  // namespace tessaly::levels
