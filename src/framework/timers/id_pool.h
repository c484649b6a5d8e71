#pragma once

#include <string_view>
#include <unordered_set>

namespace tessaly {

// Hands out rising ids. A recycled one comes again only after the counter has wrapped, so a stale id is harmless.
class IDPool {
public:
    static constexpr std::string_view PoolName = "IDPool";

    explicit IDPool(int firstID = 0) : curID(firstID), startID(firstID) {}

    [[nodiscard]] int Get();
    // An id that is not in use is ignored.
    void Recycle(int id) { usedID.erase(id); }

private:
    int curID;
    int startID;
    std::unordered_set<int> usedID;
};

}  // namespace tessaly
