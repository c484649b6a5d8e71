#pragma once

#include <string_view>

#include "sdk/analytics/report_define.h"
#include "sdk/analytics/report_util.h"

// The two live analytics events that the economy's windows send.
namespace tessaly {

// A window has appeared.
inline void ReportTitle(std::string_view title) {
    using Core = ReportDefine2::CORE_EVENTS_QUARN;
    ReportUtil2::Report(Core::EventName, Core::title_quarn, title);
}

// One of its buttons was used.
inline void ReportButton(std::string_view button) {
    using Core = ReportDefine2::CORE_EVENTS_QUARN;
    ReportUtil2::Report(Core::EventName, Core::button_quarn, button);
}

}  // namespace tessaly
