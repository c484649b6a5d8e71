#pragma once

#include <vector>

#include "platform/base/record.h"

namespace tessaly {

// One tile of a level map. Its type is chosen when the board is built.
struct BlockData {
    int Row = 0;
    int Column = 0;
    int Layer = 0;
    float Rotation = 0;

    void Fields(RecordIo& io) { io("Row", Row)("Column", Column)("Layer", Layer)("Rotation", Rotation); }
    bool operator==(const BlockData&) const = default;
};

// A level map: how many triples of each type, and where the tiles lie. The tiles of one cell come by rising layer.
struct BaseMapData {
    std::vector<int> ItemTypeCount;
    std::vector<BlockData> BlockDataArray;

    void Fields(RecordIo& io) { io("ItemTypeCount", ItemTypeCount)("BlockDataArray", BlockDataArray); }
};

}  // namespace tessaly
