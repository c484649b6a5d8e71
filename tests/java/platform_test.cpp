/*
 * Sends calls and texts between C++ and a Java machine in both directions. The fixture boots the
 * framework, starts message delivery and owns the machine's host. Tests call into Java through the
 * host's control class, while texts coming from Java pass through the native listener into a list
 * of what was heard. Delivery takes place in Step(), so a test sends, steps and then compares the
 * list.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "java/java_host.h"
#include "platform/base/text.h"
#include "platform/java/connection.h"
#include "sdk/bridge/native_listener.h"
#include "support/framework_fixture.h"

namespace tessaly {
namespace {

using namespace std::string_literals;

class JavaPlatform : public FrameworkFixture {
protected:
    void SetUp() override {
        Boot();
        java::StartMessageDelivery();
    }

    void Hear(const std::string& name) {
        NativeListener::Instance().AddCallBack(name, [this](const std::string& text) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            heard.push_back(text);
        });
    }

    // Optional so that a test can end the Java machine with reset() or replace it with emplace()
    // midway.
    std::optional<JavaHost> host{std::in_place};
    const std::thread::id mainThread = std::this_thread::get_id();
    Texts heard;
};

TEST_F(JavaPlatform, TextsCrossUnharmedInEveryDirection) {
    const struct {
        // The s suffix keeps the zero byte inside "a\0b"; a plain literal would end at "a". The
        // emoji must arrive as the single code point 1f600, although Java stores it as two UTF-16
        // units.
        std::string text, codePoints;
    } cases[] = {{"", ""}, {"a宝", "61 5b9d"}, {"😀", "1f600"}, {"a\0b"s, "61 0 62"}};
    Hear("text");
    for (const auto& [text, codePoints] : cases) {
        EXPECT_EQ(host->control.CallForText("spell", {text}), codePoints);
        EXPECT_EQ(host->control.CallForText("echo", {text}), text);
        host->Send("text", text);
        Step();
        EXPECT_EQ(std::exchange(heard, {}), Texts{text});
    }
    // The byte ff cannot occur in UTF-8, so Java is expected to receive the replacement character
    // fffd.
    EXPECT_EQ(host->control.CallForText("spell", {"\xff"}), "fffd");
}

TEST_F(JavaPlatform, ReleasesTheReferencesOfArgumentsAndResults) {
    for (int i = 0; i < 100; ++i) ASSERT_EQ(host->control.CallForText("echo", {"text"}), "text");
    EXPECT_TRUE(host->control.CallForFlag("watchedTextsAreFreed"));
}

TEST_F(JavaPlatform, AFailedCallIsLoggedWithoutItsArgumentsAndLeavesJavaUsable) {
    const java::StaticClass integer("java.lang.Integer");
    const java::StaticClass bridge("com.tavo.hb.bridge.NativeBridge");
    host->Break("jsbridge_pay");
    host->Break("tavo_jsbridge_logout");
    host->Break("tavo_jsbridge_getUserCity");
    const struct {
        std::function<bool()> call;
        // Expected in the log exactly once. The float row fails at the lookup, because Integer has
        // toHexString for an int but not for a float.
        const char* reason;
    } cases[] = {
        {[] { return java::StaticClass("no.such.Class").Call("run"); }, "NoClassDefFoundError"},
        {[&] { return integer.Call("absent", {"secret"}); }, "NoSuchMethodError"},
        {[&] { return integer.CallForText("toHexString", {1.5F}).has_value(); }, "NoSuchMethodError"},
        {[&] { return bridge.Call("jsbridge_pay", {"secret"}); }, "IllegalStateException"},
        {[&] { return bridge.CallForFlag("tavo_jsbridge_logout"); }, "IllegalStateException"},
        {[&] { return bridge.CallForText("tavo_jsbridge_getUserCity").has_value(); }, "IllegalStateException"},
    };
    for (const auto& [call, reason] : cases) {
        log.Clear();
        EXPECT_FALSE(call()) << reason;
        EXPECT_EQ(log.Count(reason), 1) << reason;
        EXPECT_FALSE(log.Contains("secret"));
        // A Java exception left pending would spoil the next call, so each row ends with one that
        // works: 255 gives "ff".
        EXPECT_EQ(integer.CallForText("toHexString", {255}), "ff");
    }
    // The class handle outlives its machine here, and a call through it must come back empty.
    host.reset();
    EXPECT_EQ(integer.CallForText("toHexString", {255}), std::nullopt);
    EXPECT_TRUE(log.Contains("there is no Java machine"));
}

TEST_F(JavaPlatform, MessagesOfManyThreadsArriveOnTheMainThreadEachInItsOrder) {
    constexpr int kThreads = 4;
    constexpr int kMessages = 250;
    Hear("count");
    host->control.Call("startCounting", {kThreads, kMessages});
    while (std::ssize(heard) < kThreads * kMessages) {
        Step();
        std::this_thread::yield();
    }
    std::map<std::string, int> next;
    for (const std::string& message : heard) {
        const std::string thread(Split(message, ':').front());
        // A thread's counter starts at 0 on first sight, so "2:0" must come before "2:1", while
        // messages of other threads may fall between them.
        ASSERT_EQ(message, fmt::format("{}:{}", thread, next[thread]++));
    }
}

TEST_F(JavaPlatform, AMessageWaitsOutAPauseButReachesNoOtherAddressOrConnection) {
    Hear("text");
    Engine().SetPaused(true);
    host->Send("text", "kept");
    // This message and the next would be heard as texts if the object or the method were ignored.
    host->control.Call("send", {"Nobody", "OnNativeListener", "text(wrong object)"});
    host->control.Call("send", {"NativeListenerSingleton", "Other", "text(wrong method)"});
    Step();
    EXPECT_EQ(heard, Texts{});
    Engine().SetPaused(false);
    Step();
    EXPECT_TRUE(log.Contains("does not exist: Nobody"));

    host->Send("text", "stale");
    // Replaces the machine before any Step() could deliver "stale", so that text must go with the
    // old connection.
    host.emplace();
    Step();
    EXPECT_EQ(heard, Texts{"kept"});
}

}  // namespace
}  // namespace tessaly
