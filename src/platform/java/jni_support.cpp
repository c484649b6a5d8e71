/*
 * Covers the chores around JNI calls: a frame for local references, the conversion of texts, and
 * the turning of a pending Java exception into a C++ value.
 */
#include "platform/java/jni_support.h"

#include <jni.h>
#include <jni_md.h>

#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/text.h"

namespace tessaly::java {
namespace {

// Room that the machine guarantees in a frame, not a limit on it.
constexpr jint kReferencesPerFrame = 16;

// Leaves an exception pending when it fails.
jstring ClassNameOf(JNIEnv& env, jobject object) {
    const jclass type = env.GetObjectClass(object);
    const jmethodID getName = env.GetMethodID(env.GetObjectClass(type), "getName", "()Ljava/lang/String;");
    return getName != nullptr ? static_cast<jstring>(env.CallObjectMethod(type, getName)) : nullptr;
}

}  // namespace

LocalFrame::LocalFrame(JNIEnv& env) : env(env) {
    if (env.PushLocalFrame(kReferencesPerFrame) == JNI_OK) return;
    // The failed push leaves a Java exception pending; the C++ one takes its place.
    env.ExceptionClear();
    throw std::bad_alloc();
}

jstring ToJavaText(JNIEnv& env, std::string_view text) {
    const std::u16string units = ToUtf16(text);
    // The length counts UTF-16 units, so an emoji outside the basic plane adds 2.
    return env.NewString(reinterpret_cast<const jchar*>(units.c_str()), static_cast<jsize>(units.size()));
}

std::optional<std::string> FromJavaText(JNIEnv& env, jstring text) {
    if (text == nullptr) return std::nullopt;
    const jsize length = env.GetStringLength(text);
    std::u16string units(length, u'\0');
    env.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return ToUtf8(units);
}

std::optional<std::string> TakeException(JNIEnv& env) {
    if (!env.ExceptionCheck()) return std::nullopt;
    const LocalFrame frame(env);
    const jthrowable exception = env.ExceptionOccurred();
    // Cleared before the name is looked up, since Java methods must not be called with an
    // exception pending. The lookup may raise one itself, hence the second clearing.
    env.ExceptionClear();
    const jstring name = ClassNameOf(env, exception);
    env.ExceptionClear();
    return FromJavaText(env, name).value_or("an unknown exception");
}

}  // namespace tessaly::java
