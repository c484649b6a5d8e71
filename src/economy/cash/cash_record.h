#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/data_key.h"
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

// The title of a payout that came on top of the cash-outs, such as the campaign's.
inline constexpr int kExtraRewardTitle = 1;

// One cash-out, as this device remembers it.
struct CashLogVO {
    std::int64_t time = 0;  // On the server's clock.
    Money money;            // Stored as its number of yuan.
    DrawCashType type = DrawCashType::WX;
    bool isFalse = false;  // Unpaid. Only the server's report changes that, never the passing of time.
    int titleType = 0;     // kExtraRewardTitle, or 0 for an ordinary cash-out.
    bool test = false;     // Made on this device by a debug command: no server has seen it, or will report it paid.
    // Asked for and not answered: the server may have made it or not. Its amount is unknown until an answer names it.
    bool pending = false;
    // Pending, and the server's own state has since shown that it was made, without naming its amount.
    bool taken = false;
    std::string requestId;  // Of the request that asked for it; empty in a record written before requests had one.
    int signInDay = -1;     // Of a sign-in: the day of the series that it was asked for, from 0; -1 when unknown.
    // Asked of a server that deals in play money: whatever it answers, nothing is paid to anybody.
    bool play = false;

    [[nodiscard]] bool IsAlipay() const { return type != DrawCashType::WX; }
    // The same cash-out, settled with the amount that the server named: paid, or unpaid when `unpaid`. It keeps what
    // tells it apart from the others, and drops every mark of a record that waits.
    [[nodiscard]] CashLogVO Settled(Money named, bool unpaid = false) const {
        return {.time = time,
                .money = named,
                .type = type,
                .isFalse = unpaid,
                .titleType = titleType,
                .requestId = requestId,
                .signInDay = signInDay,
                .play = play};
    }
    // A number of yuan from 0 to the limit of any amount; anything else refuses the record.
    void ReadAmount(const RawJson& amount);

    // Read from a file whose amount cannot stand: it is left out of the list, and the file's copy keeps it.
    bool refused = false;

    void Fields(RecordIo& io) {
        io("time", time);
        if (io.Reading()) {
            RawJson amount;
            io("money", amount);
            ReadAmount(amount);
        } else {
            io("money", money);
        }
        io("type", type)("isFalse", isFalse)("titleType", titleType);
        // Only a test record carries the key, so that the others are stored as they always were.
        if (test || io.Reading()) io("test", test);
        if (pending || io.Reading()) io("pending", pending);
        if (!requestId.empty() || io.Reading()) io("requestId", requestId);
        if (taken || io.Reading()) io("taken", taken);
        if (signInDay >= 0 || io.Reading()) io("day", signInDay);
        if (play || io.Reading()) io("play", play);
    }
};

// Each list is oldest first.
using CashRecords = std::map<CashRecordType, std::vector<CashLogVO>>;

inline constexpr DataKey<CashRecords> kCashRecords{"CashRecord"};

inline constexpr std::size_t kMostCashRecords = 20;  // To a list, as long as some of them are paid.

// Appends a record. A full list makes room by dropping its oldest paid record. An unpaid or pending one is never
// dropped, so a list of those alone grows past its size until the server settles them.
void AddCashRecord(std::vector<CashLogVO>& list, const CashLogVO& record);

// The pending record of a request, or null.
[[nodiscard]] CashLogVO* FindPendingCashRecord(CashRecords& records, CashRecordType type, std::string_view requestId);

// The saved records. Whoever changes them calls SaveCashRecords at once.
[[nodiscard]] CashRecords& LoadCashRecords();
// Writes the saved data now, file and folder, so that a kill from now on keeps the records as they are. False, with a
// log line, when the disk refuses it.
[[nodiscard]] bool SaveCashRecords();

}  // namespace tessaly
