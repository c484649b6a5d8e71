#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/record.h"

namespace tessaly {

// The once-only reports that this device has made. It is kept in the local data.
struct SingleReportRecord {
    std::map<std::string, bool> recordDic;

    [[nodiscard]] bool IsRecord(const std::string& key) const;
    void Record(const std::string& key) { recordDic[key] = true; }

    void Fields(RecordIo& io) { io("recordDic", recordDic); }
};

// The live reporter: each call hands the host one event with one property.
namespace ReportUtil2 {

void Report(std::string_view eventName, std::string_view propertyName, std::string_view propertyValue);
void Report(std::string_view eventName, std::string_view propertyName, std::int64_t propertyValue);

// Reports unless this event and property have been reported this way before, in this run or an earlier one.
void ReportSingle(std::string_view eventName, std::string_view propertyName, std::string_view propertyValue);
void ReportSingle(std::string_view eventName, std::string_view propertyName, std::int64_t propertyValue);

// The JSON object of that one pair.
[[nodiscard]] std::string ToJson(std::string_view name, std::string_view value);
[[nodiscard]] std::string ToJson(std::string_view name, std::int64_t value);

[[nodiscard]] SingleReportRecord& ReportRecord();

}  // namespace ReportUtil2

// The reporter of the catalogue's events. They are switched off: nothing is sent, logged or recorded.
namespace ReportUtil {

inline void Report(std::string_view, std::string_view, std::string_view) {}
inline void Report(std::string_view, std::string_view, std::int64_t) {}
inline void ReportSingle(std::string_view, std::string_view, std::string_view) {}
inline void ReportSingle(std::string_view, std::string_view, std::int64_t) {}

using ReportUtil2::ReportRecord;
using ReportUtil2::ToJson;

}  // namespace ReportUtil

}  // namespace tessaly
