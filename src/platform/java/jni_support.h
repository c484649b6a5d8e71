#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

// For this folder's source files only.
namespace tessaly::java {

// Of the main thread. Null without a Connection.
[[nodiscard]] JNIEnv* MainEnv();

// Releases every local reference made during its life. The game's loop never returns to Java, so nothing else would.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env);
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { env.PopLocalFrame(nullptr); }

private:
    JNIEnv& env;
};

// Texts cross as UTF-16, because what JNI calls UTF-8 spells an emoji or a zero byte differently.
// Null, with an exception pending, when Java is out of memory.
[[nodiscard]] jstring ToJavaText(JNIEnv& env, std::string_view text);
[[nodiscard]] std::optional<std::string> FromJavaText(JNIEnv& env, jstring text);

// Clears the pending exception, if there is one, and gives the name of its class. Its message is left out, since that
// may quote an argument.
[[nodiscard]] std::optional<std::string> TakeException(JNIEnv& env);

}  // namespace tessaly::java
