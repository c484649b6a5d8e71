#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/base/record.h"
#include "protocol/money.h"

namespace tessaly {

// The channel of a cash-out.
enum class DrawCashType { WX = 0, Alipay = 1 };

// The key of a list of records. Only MainCash and SignCash are written.
enum class CashRecordType {
    Default = 0,
    MainCash = 1,
    SpinTable = 2,
    ShareCash = 3,
    CashReward = 4,
    SignCash = 5,
    GiftBox = 6,
    TaskCash = 7,
    TryPlay = 8,
    Caishen = 9,
    Alipay = 10,
};

// One cash-out, as this device remembers it.
struct CashLogVO {
    std::int64_t time = 0;  // On the server's clock.
    Money money;            // Stored as its number of yuan.
    DrawCashType type = DrawCashType::WX;
    bool isFalse = false;  // Unpaid. Only the server's report changes that, never the passing of time.
    int titleType = 0;     // 1 for an extra reward, otherwise an ordinary cash-out.

    [[nodiscard]] bool IsAlipay() const { return type != DrawCashType::WX; }

    void Fields(RecordIo& io) {
        io("time", time)("money", money)("type", type)("isFalse", isFalse)("titleType", titleType);
    }
};

// Each list is oldest first.
using CashRecords = std::map<CashRecordType, std::vector<CashLogVO>>;

inline constexpr std::size_t kMostCashRecords = 20;  // To a list.

// The saved records. A change to them reaches the disk at the next pause.
[[nodiscard]] CashRecords& LoadCashRecords();

}  // namespace tessaly
