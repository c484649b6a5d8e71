#pragma once

namespace tessaly {

// The fixed geometry of every board. A grid step is an eighth of a tile, so tiles of nearby cells overlap.
struct MapSetting {
    static constexpr int rowLength = 65;
    static constexpr int columnLength = 57;
    static constexpr int selectedAreaLength = 6;
    static constexpr int itemTypeLength = 25;
    static constexpr float sizeX = 11;
    static constexpr float sizeY = 11;
    // The step between two slots of the holding bar.
    static constexpr float blockSize = 105;
};

inline constexpr int kCellCount = MapSetting::rowLength * MapSetting::columnLength;
inline constexpr int kLayerCount = 201;
// Two tiles overlap exactly when their cells are at most this far apart in both directions.
inline constexpr int kCoverRange = 7;
inline constexpr int kTriple = 3;
inline constexpr int kBoxCount = 4;
inline constexpr int kNoType = -1;

[[nodiscard]] constexpr int CellAt(int row, int column) {
    return column + MapSetting::columnLength * row;
}
[[nodiscard]] constexpr int RowOf(int cell) {
    return cell / MapSetting::columnLength;
}
[[nodiscard]] constexpr int ColumnOf(int cell) {
    return cell % MapSetting::columnLength;
}

[[nodiscard]] constexpr bool IsOnGrid(int row, int column) {
    return row >= 0 && row < MapSetting::rowLength && column >= 0 && column < MapSetting::columnLength;
}
[[nodiscard]] constexpr bool IsCell(int cell) {
    return cell >= 0 && cell < kCellCount;
}
[[nodiscard]] constexpr bool IsLayer(int layer) {
    return layer >= 0 && layer < kLayerCount;
}
[[nodiscard]] constexpr bool IsTileType(int type) {
    return type >= 0 && type < MapSetting::itemTypeLength;
}

}  // namespace tessaly
