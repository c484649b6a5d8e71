/*
 * Turns moments into local calendar fields, and moments or durations into display text. The
 * calendar checks and most date texts go through TickToDate, so they follow the device's time
 * zone; duration texts first reduce milliseconds to whole seconds, rounded down or up. GetYMDHMS
 * stands apart, with its own tick unit and UTC. Nothing is kept between calls.
 */
#include "game/state/time_util.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "platform/engine/clock.h"

namespace tessaly::TimeUtil {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsFromYearOneToEpoch = 62'135'596'800;

LocalDateTime DateOf(const std::tm& parts) {
    // std::tm counts years from 1900 and months from 0: 126 and 2 become 2026 and March.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::int64_t WholeSeconds(std::int64_t duration) {
    return std::max<std::int64_t>(duration, 0) / kSecondMs;
}

// Adding 999 ms before the division rounds up: 1 and 1000 both give 1, 1001 gives 2, and 0 stays
// 0.
std::int64_t SecondsRoundedUp(std::int64_t duration) {
    return WholeSeconds(duration + kSecondMs - 1);
}

}  // namespace

std::int64_t DateNow() {
    return engine::Time().UnixTimeMs();
}

LocalDateTime UnixLocalTick() {
    return TickToDate(0);
}

LocalDateTime TickToDate(std::int64_t tick) {
    // Division truncates towards zero, so a moment before the epoch with a part second needs one
    // less: -1 ms belongs to second -1, not to second 0.
    const std::time_t seconds = tick / kSecondMs - (tick % kSecondMs < 0 ? 1 : 0);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return DateOf(parts);
}

bool IsSameDay(std::int64_t lTime, std::int64_t rTime) {
    const LocalDateTime left = TickToDate(lTime);
    const LocalDateTime right = TickToDate(rTime);
    return left.Year == right.Year && left.Month == right.Month && left.Day == right.Day;
}

bool IsYesterday(std::int64_t lTime, std::int64_t rTime) {
    return !IsSameDay(lTime, rTime) && DayCount(lTime, rTime) < 2;
}

int DayCount(std::int64_t lTime, std::int64_t rTime) {
    return static_cast<int>(std::abs(lTime - rTime) / kDayMs);
}

bool CheckDayNight(std::int64_t tick) {
    const int hour = TickToDate(tick).Hour;
    return hour >= kDawnHour && hour < kDuskHour;
}

std::string Padding(std::int64_t number) {
    return fmt::format("{:02}", number);
}

std::string GetYYMMDD(std::int64_t t, std::string_view tag) {
    return fmt::format("{}{}{}", TickToDate(t).Year, tag.empty() ? "年" : tag, GetMMDD(t, tag));
}

std::string GetMMDD(std::int64_t t, std::string_view tag) {
    const LocalDateTime date = TickToDate(t);
    if (tag.empty()) return fmt::format("{:02}月{:02}日", date.Month, date.Day);
    return fmt::format("{:02}{}{:02}", date.Month, tag, date.Day);
}

std::string GetYMDHMS(std::int64_t timer, std::string_view tag1, std::string_view tagMiddle, std::string_view tag2) {
    // Divided before the subtraction, so that part seconds are dropped downwards for dates before
    // 1970 too. 621'355'968'000'000'000 ticks give second 0.
    const std::time_t seconds = timer / kTicksPerSecond - kSecondsFromYearOneToEpoch;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    const LocalDateTime date = DateOf(parts);
    return fmt::format("{}{}{:02}{}{:02}{}{:02}{}{:02}{}{:02}", date.Year, tag1, date.Month, tag1, date.Day, tagMiddle,
                       date.Hour, tag2, date.Minute, tag2, date.Second);
}

std::string GetTimeMMSS(std::int64_t time) {
    const std::int64_t seconds = WholeSeconds(time);
    return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}

std::string GetTimeHHMMSS0(std::int64_t time) {
    // Both halves round the same way, so they cannot disagree: 59'001 ms is 60 seconds and reads
    // "00:01:00".
    return GetTimeHHMM0(time, ":", ":") + Padding(SecondsRoundedUp(time) % kMinute);
}

std::string GetTimeHHMM0(std::int64_t time, std::string_view tagH, std::string_view tagM) {
    const std::int64_t seconds = SecondsRoundedUp(time);
    return fmt::format("{:02}{}{:02}{}", seconds / kHour, tagH, seconds % kHour / kMinute, tagM);
}

std::string GetddHHmmss(std::int64_t timer) {
    const std::int64_t seconds = WholeSeconds(timer);
    std::string text;
    // Each test looks at the whole duration, so zero units below the largest stay in the text: one
    // hour gives "1时0分0秒".
    if (seconds >= kDay) text += fmt::format("{}天", seconds / kDay);
    if (seconds >= kHour) text += fmt::format("{}时", seconds % kDay / kHour);
    if (seconds >= kMinute) text += fmt::format("{}分", seconds % kHour / kMinute);
    if (seconds >= 1) text += fmt::format("{}秒", seconds % kMinute);
    return text;
}

}  // namespace tessaly::TimeUtil
