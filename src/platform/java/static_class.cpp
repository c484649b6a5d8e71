/*
 * Calls static Java methods by name on the main thread's JNIEnv, and logs a failure instead of
 * throwing it. The public calls differ in the result type and in the lambda that makes the JNI
 * call and stores its result. Invoke() sets up the reference frame and collects the exception,
 * while FindAndInvoke() looks up class and method and converts the arguments. Nothing is cached,
 * so each call repeats the lookup.
 */
#include "platform/java/static_class.h"

#include <fmt/core.h>
#include <jni.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/log.h"
#include "platform/java/jni_support.h"

namespace tessaly::java {
namespace {

constexpr std::string_view kTextType = "Ljava/lang/String;";
constexpr std::string_view kFlagType = "Z";
constexpr std::string_view kVoidType = "V";
// In the order of Argument's alternatives.
constexpr std::array<std::string_view, std::variant_size_v<Argument>> kArgumentTypes{kTextType, kFlagType, "I", "F"};

// Refers to the caller's strings, so it must not outlive the call it describes.
struct Method {
    const std::string& className;
    const std::string& name;
    std::string_view resultType;
    Arguments arguments;
};

// Makes the call, and keeps its result.
using Invoker = std::function<void(JNIEnv&, jclass, jmethodID, const jvalue*)>;

struct ToJavaValue {
    JNIEnv& env;

    jvalue operator()(std::string_view text) const { return {.l = ToJavaText(env, text)}; }
    jvalue operator()(bool flag) const { return {.z = static_cast<jboolean>(flag)}; }
    jvalue operator()(std::int32_t number) const { return {.i = number}; }
    jvalue operator()(float number) const { return {.f = number}; }
};

// A text and an integer with a flag as result give "(Ljava/lang/String;I)Z". Java finds the method
// by this exact signature, so an argument of another type means another method.
std::string SignatureOf(const Method& method) {
    std::string parameters;
    for (const Argument& argument : method.arguments) parameters += kArgumentTypes[argument.index()];
    return fmt::format("({}){}", parameters, method.resultType);
}

// Stops at the first step that raises an exception, and leaves that pending.
void FindAndInvoke(JNIEnv& env, const Method& method, const Invoker& invoke) {
    std::string path = method.className;
    // FindClass wants slashes: com.tessaly.GameMessages becomes com/tessaly/GameMessages.
    std::ranges::replace(path, '.', '/');
    const jclass type = env.FindClass(path.c_str());
    if (type == nullptr) return;
    const jmethodID id = env.GetStaticMethodID(type, method.name.c_str(), SignatureOf(method).c_str());
    if (id == nullptr) return;

    std::vector<jvalue> values;
    for (const Argument& argument : method.arguments) {
        values.push_back(std::visit(ToJavaValue{env}, argument));
        // Creating a text may run out of memory, and no further JNI call may be made while that
        // exception is pending.
        if (env.ExceptionCheck()) return;
    }
    invoke(env, type, id, values.data());
}

bool Invoke(const Method& method, const Invoker& invoke) {
    // Stands when there is no connection; otherwise TakeException() overwrites it, with nothing
    // after a success.
    std::optional<std::string> failure = "there is no Java machine";
    if (JNIEnv* env = MainEnv()) {
        // Frees the class, the text arguments and a returned text, so an invoker must convert its
        // result before it returns.
        const LocalFrame frame(*env);
        FindAndInvoke(*env, method, invoke);
        failure = TakeException(*env);
    }
    if (failure) {
        Log::Error(fmt::format("The call of {}.{}{} failed: {}", method.className, method.name, SignatureOf(method),
                               *failure));
    }
    return !failure;
}

}  // namespace

bool StaticClass::Call(const std::string& method, Arguments arguments) const {
    return Invoke({name, method, kVoidType, arguments},
                  [](JNIEnv& env, jclass type, jmethodID id, const jvalue* values) {
                      env.CallStaticVoidMethodA(type, id, values);
                  });
}

std::optional<std::string> StaticClass::CallForText(const std::string& method, Arguments arguments) const {
    std::optional<std::string> text;
    Invoke({name, method, kTextType, arguments}, [&](JNIEnv& env, jclass type, jmethodID id, const jvalue* values) {
        const jobject result = env.CallStaticObjectMethodA(type, id, values);
        // After an exception the result means nothing. A Java null also leaves `text` empty, so
        // the log alone tells it from a failure.
        if (!env.ExceptionCheck()) text = FromJavaText(env, static_cast<jstring>(result));
    });
    return text;
}

bool StaticClass::CallForFlag(const std::string& method, Arguments arguments) const {
    bool flag = false;
    const bool called =
        Invoke({name, method, kFlagType, arguments}, [&](JNIEnv& env, jclass type, jmethodID id, const jvalue* values) {
            flag = env.CallStaticBooleanMethodA(type, id, values) != JNI_FALSE;
        });
    // False stands both for a failed call and for Java's own false.
    return called && flag;
}

}  // namespace tessaly::java
