/*
 * Feeds text messages of the form name(param) to the one NativeListener and checks which callbacks
 * hear what. Note registers a labelled recorder, and Send delivers a message and takes away what
 * was heard, so each comparison covers one message. The tests fix how the parameter is cut out,
 * the order and lifetime of registrations, and what may reach the log.
 */
#include "sdk/bridge/native_listener.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/random.h"
#include "sdk/sdk_test.h"

namespace tessaly {
namespace {

class HostMessages : public SdkTest {
protected:
    NativeCallBack Note(const std::string& label) {
        return [this, label](const std::string& param) { heard.push_back(label + param); };
    }

    Texts Send(std::string_view message) {
        listener.OnNativeListener(message);
        // Not reached when a callback throws; what was heard until then stays in the list.
        return std::exchange(heard, {});
    }

    NativeListener& listener = NativeListener::Instance();
    Texts heard;
};

TEST_F(HostMessages, DeliverWhatStandsBetweenTheOuterParentheses) {
    listener.AddSingleCallBack("f", Note(""));
    // One pair of quotes is removed, and only when both are there: ''a'' keeps its inner pair, and
    // a lone quote is kept as it is. Parentheses inside the JSON and the semicolon behind the call
    // don't disturb the cut.
    const struct {
        const char *message, *param;
    } cases[] = {{"f(a)", "a"}, {"f('a')", "a"}, {"f(')", "'"},       {"f('')", ""},
                 {"f()", ""},   {"f('a)", "'a"}, {"f(''a'')", "'a'"}, {R"x(f({"t":"(1)"});)x", R"x({"t":"(1)"})x"}};
    for (const auto& [message, param] : cases) EXPECT_EQ(Send(message), Texts{param}) << message;
    EXPECT_EQ(listener.Owner().Name(), "NativeListenerSingleton");
}

TEST_F(HostMessages, ArbitraryBytesAreRefusedWithAWarning) {
    listener.AddSingleCallBack("tavo_known", Note(""));
    Texts garbage = {
        "", "tavo_known", "tavo_known(", "tavo_known)", "tavo_known)(", "other(1)", std::string(1 << 20, '(')};
    // The fixed seed makes a failing byte string come back on the next run.
    Random random(7);
    for (int i = 0; i < 2000; ++i) {
        std::string& bytes = garbage.emplace_back();
        for (int left = random.Range(0, 24); left > 0; --left) {
            // Punctuation is mixed in so that more strings look like a message and get further
            // into the parser.
            bytes += random.Range(0, 3) == 0 ? "()'{}"[random.Range(0, 5)] : static_cast<char>(random.Next());
        }
    }
    for (const std::string& bytes : garbage) {
        log.Clear();
        ASSERT_EQ(Send(bytes), Texts{});
        // Just one warning per message, either for the form or for the unknown name.
        ASSERT_EQ(log.Count("解析错误") + log.Count("方法未注册"), 1);
    }
}

TEST_F(HostMessages, AreLoggedByNameAndNeverByContent) {
    listener.AddSingleCallBack("jsbridge_auth_callback", Note(""));
    // The secret stands in a parameter, in the place of the name, and in text that doesn't parse.
    // A warning therefore can't simply quote what came in.
    for (const char* message : {R"(jsbridge_auth_callback({"authCode":"S3CRET"}))", "tavo_unknown(S3CRET)", "S3CRET()",
                                "jsbridge_pay_callback(S3CRET", R"x(tavo_login{"token":"S3CRET","nick":"(a)"})x"}) {
        Send(message);
    }
    EXPECT_FALSE(log.Contains("S3CRET"));
    EXPECT_TRUE(log.Contains("funcname: jsbridge_auth_callback"));
    EXPECT_TRUE(log.Contains("方法未注册 tavo_unknown"));
}

TEST_F(HostMessages, GoToTheNewestRegistrationFirstUntilItIsRemoved) {
    // Kept in a variable because the removal below has to be given the same callback.
    const NativeCallBack b = Note("b");
    listener.AddCallBack("f", Note("a"));
    listener.AddCallBack("f", b);
    listener.AddCallBack("f", Note("once"), true);
    EXPECT_EQ(Send("f()"), (Texts{"once", "b", "a"}));
    EXPECT_EQ(Send("f()"), (Texts{"b", "a"}));
    listener.RemoveCallBack("f", b);
    EXPECT_EQ(Send("f()"), Texts{"a"});
    listener.AddSingleCallBack("f", Note("c"));
    EXPECT_EQ(Send("f()"), Texts{"c"});
    listener.RemoveCallBack("f");
    EXPECT_EQ(Send("f()"), Texts{});
    // Removing the callbacks leaves the name known, so an empty list is silent, unlike a name
    // never registered.
    EXPECT_FALSE(log.Contains("方法未注册"));
}

TEST_F(HostMessages, ACallbackMayReplaceTheListThatIsBeingDelivered) {
    listener.AddCallBack("f", Note("old"));
    listener.AddCallBack(
        "f",
        [this](const std::string&) {
            listener.AddSingleCallBack("f", Note("new"));
            heard.emplace_back("replacer");
        },
        true);
    // The replacer is newest and runs first. Neither the old callback nor the new one hears this
    // message; the new list counts from the next.
    EXPECT_EQ(Send("f()"), Texts{"replacer"});
    EXPECT_EQ(Send("f()"), Texts{"new"});
}

TEST_F(HostMessages, AnExceptionEndsTheDelivery) {
    listener.AddCallBack("f", Note("a"));
    listener.AddCallBack("f", [](const std::string&) { throw std::runtime_error("no"); });
    // The newest callback throws first, so the older one isn't reached, and the exception passes
    // through to the sender.
    EXPECT_THROW(Send("f()"), std::runtime_error);
    EXPECT_EQ(heard, Texts{});
}

}  // namespace
}  // namespace tessaly
