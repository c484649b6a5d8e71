/*
 * Sends analytics pairs through ReportUtil2 and compares the event texts that the installed
 * ScriptedHost wrote down. Once-only marks are checked by restarting the SDK and reporting the
 * same names to a second host, whose list starts empty.
 */
#include <gtest/gtest.h>

#include "sdk/analytics/report_define.h"
#include "sdk/analytics/report_util.h"
#include "sdk/scripted_host.h"
#include "sdk/sdk_test.h"

namespace tessaly {
namespace {

using Analytics = SdkTest;
using Core = ReportDefine2::CORE_EVENTS_QUARN;

TEST_F(Analytics, TheHostGetsOnePairOfValidJson) {
    const ScriptedHost& host = ScriptedHost::Install();
    ReportUtil2::Report(Core::EventName, Core::title_quarn, "复活弹窗");
    ReportUtil2::Report(Core::EventName, Core::current_limit_quarn_all, 0);
    ReportUtil2::Report("e", "n", -3);
    // Quotes, a backslash and a newline stand in the pair. Unescaped, the value would close its
    // string and smuggle in a second key, x.
    ReportUtil2::Report("e", "a\"b", "\",\"x\":\\\n");
    EXPECT_EQ(host.events, (Texts{R"(core_events_quarn {"title_quarn":"复活弹窗"})",
                                  R"(core_events_quarn {"current_limit_quarn_all":0})", R"(e {"n":-3})",
                                  R"(e {"a\"b":"\",\"x\":\\\n"})"}));
    EXPECT_TRUE(log.Contains(R"(Report Event : core_events_quarn, Value : {"title_quarn":"复活弹窗"})"));
}

TEST_F(Analytics, AOnceOnlyReportIsRememberedAcrossARestart) {
    const ScriptedHost& before = ScriptedHost::Install();
    ReportUtil2::ReportSingle("e", "a", 1);
    ReportUtil2::ReportSingle("e", "a", "again");
    // ReportUtil sends the host nothing and leaves no mark either: after the restart ReportUtil2
    // still delivers b.
    ReportUtil::ReportSingle("e", "b", "silent");
    EXPECT_EQ(before.events, Texts{R"(e {"a":1})"});

    Step();
    Reboot();
    const ScriptedHost& after = ScriptedHost::Install();
    ReportUtil2::ReportSingle("e", "a", 2);
    ReportUtil2::ReportSingle("e", "b", 3);
    EXPECT_EQ(after.events, Texts{R"(e {"b":3})"});
}

}  // namespace
}  // namespace tessaly
