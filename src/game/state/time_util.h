#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

// A moment on the device's local calendar. Months and days count from 1.
struct LocalDateTime {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    bool operator==(const LocalDateTime&) const = default;
};

// Calendar checks and date texts. A moment is in milliseconds since the Unix epoch and a duration is in
// milliseconds; "local" is the device's time zone.
namespace TimeUtil {

inline constexpr std::int64_t kSecondMs = 1000;
inline constexpr std::int64_t kDayMs = 86'400'000;
inline constexpr int kDawnHour = 6;
inline constexpr int kDuskHour = 20;

// The device's clock. The game's own "now" is GameMgr::NowTime, which the player cannot move.
[[nodiscard]] std::int64_t DateNow();
[[nodiscard]] LocalDateTime UnixLocalTick();
[[nodiscard]] LocalDateTime TickToDate(std::int64_t tick);

[[nodiscard]] bool IsSameDay(std::int64_t lTime, std::int64_t rTime);
// On different local days and less than two days apart, in either order.
[[nodiscard]] bool IsYesterday(std::int64_t lTime, std::int64_t rTime);
// Whole 24-hour spans between the two, in either order.
[[nodiscard]] int DayCount(std::int64_t lTime, std::int64_t rTime);
// True by day: from 06:00 until 20:00 local time.
[[nodiscard]] bool CheckDayNight(std::int64_t tick);

// At least two digits: 7 gives "07".
[[nodiscard]] std::string Padding(std::int64_t number);
// "2026-03-07" with the tag "-", "2026年03月07日" without one.
[[nodiscard]] std::string GetYYMMDD(std::int64_t t, std::string_view tag = {});
[[nodiscard]] std::string GetMMDD(std::int64_t t, std::string_view tag = {});
// `timer` counts 100-nanosecond ticks since the start of year 1, and no time zone is applied to it.
[[nodiscard]] std::string GetYMDHMS(std::int64_t timer, std::string_view tag1, std::string_view tagMiddle,
                                    std::string_view tag2);

// Durations. A negative one reads as zero, and the leading unit is not limited to 59 or 23.
[[nodiscard]] std::string GetTimeMMSS(std::int64_t time);
// These two round up to whole seconds, as a countdown does.
[[nodiscard]] std::string GetTimeHHMMSS0(std::int64_t time);
[[nodiscard]] std::string GetTimeHHMM0(std::int64_t time, std::string_view tagH, std::string_view tagM);
// "1天2时3分4秒", from the largest unit that the duration reaches; empty below one second.
[[nodiscard]] std::string GetddHHmmss(std::int64_t timer);

}  // namespace TimeUtil
}  // namespace tessaly
