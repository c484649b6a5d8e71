/*
 * Turns an event and one property into a JSON text, logs it and hands it to the host through Tavo.
 * Report does so on each call. ReportSingle first looks in the record kept by the data manager,
 * and marks the pair there after sending.
 */
#include "sdk/analytics/report_util.h"

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/app.h"
#include "framework/core/log_util.h"
#include "framework/data/data_key.h"
#include "framework/data/data_manager.h"
#include "sdk/tavo.h"

namespace tessaly {

bool SingleReportRecord::IsRecord(const std::string& key) const {
    // Uses find because operator[] would add an entry just by asking. An entry stored as false
    // counts as not reported.
    const auto found = recordDic.find(key);
    return found != recordDic.end() && found->second;
}

namespace ReportUtil2 {
namespace {

constexpr DataKey<SingleReportRecord> kSingleReportRecord{"SingleReportRecord"};

void Send(std::string_view eventName, const std::string& property) {
    LogUtil::Log(fmt::format("Report Event : {}, Value : {}", eventName, property));
    Tavo::reportEvent(std::string(eventName), property);
}

void SendOnce(std::string_view eventName, std::string_view propertyName, const std::string& property) {
    // The value is not in the key: once "fail_reason" has gone out for an event, a later call with
    // another reason is dropped.
    const std::string key = fmt::format("{}{}", eventName, propertyName);
    if (ReportRecord().IsRecord(key)) return;
    Send(eventName, property);
    // Marked only after Send returns, so a report that throws can be tried again.
    ReportRecord().Record(key);
}

// Value keeps its own type up to ToJsonText, so an integer is not turned into text beforehand.
template <class Value>
std::string PairText(std::string_view name, const Value& value) {
    return ToJsonText(std::map<std::string, Value>{{std::string(name), value}});
}

}  // namespace

void Report(std::string_view eventName, std::string_view propertyName, std::string_view propertyValue) {
    Send(eventName, ToJson(propertyName, propertyValue));
}

void Report(std::string_view eventName, std::string_view propertyName, std::int64_t propertyValue) {
    Send(eventName, ToJson(propertyName, propertyValue));
}

void ReportSingle(std::string_view eventName, std::string_view propertyName, std::string_view propertyValue) {
    SendOnce(eventName, propertyName, ToJson(propertyName, propertyValue));
}

void ReportSingle(std::string_view eventName, std::string_view propertyName, std::int64_t propertyValue) {
    SendOnce(eventName, propertyName, ToJson(propertyName, propertyValue));
}

std::string ToJson(std::string_view name, std::string_view value) {
    return PairText(name, std::string(value));
}

std::string ToJson(std::string_view name, std::int64_t value) {
    return PairText(name, value);
}

// Returns the data manager's own object, not a copy, so SendOnce marks the key in place.
SingleReportRecord& ReportRecord() {
    return App::GetSystem<IDataManager>()->LoadData(kSingleReportRecord);
}

}  // namespace ReportUtil2
}  // namespace tessaly
