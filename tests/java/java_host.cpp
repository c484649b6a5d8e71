#include "java/java_host.h"

#include <gtest/gtest.h>
#include <jni.h>
#include <jni_md.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/file.h"
#include "platform/base/text.h"

// The machine never frees its own tables. Only its allocator is excused, not its library, which is also on the stack
// when Java calls the game.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker calls its hook by this name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:^os::malloc\nleak:^os::realloc\n";
}

namespace tessaly {
namespace {

std::mutex outputMutex;
std::string machineOutput;

// All that the machine itself prints comes through here, the findings of -Xcheck:jni among it.
jint JNICALL KeepOutput(FILE*, const char* format, va_list arguments) {
    std::array<char, 4096> text{};
    const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
    std::fputs(text.data(), stderr);  // At once, since a fatal error ends the process.
    const std::scoped_lock lock(outputMutex);
    machineOutput += text.data();
    return length;
}

// The machine also notices that the development server ignores SIGPIPE, which is all that its own handler would do.
bool IsWarning(std::string_view line) {
    return ToLower(line).find("warning") != std::string::npos && line.find("SIGPIPE") == std::string_view::npos;
}

// The machine takes over SIGSEGV, which it needs, and passes the faults that are not its own on to the sanitizer.
JavaVM* StartMachine() {
    std::vector<std::string> texts{
        "-Djava.class.path=" + ExecutableFolder() + "/../java_test_host",
        "-Xcheck:jni",
        "-Xrs",    // Leaves SIGINT and SIGTERM alone.
        "-Xss8m",  // It also limits the stack of this thread, on which the game runs.
        "-Xmx64m",
        "-Xint",
        "-XX:+UseSerialGC",
        "-XX:-UsePerfData",
    };
    char outputHook[] = "vfprintf";
    std::vector<JavaVMOption> options{{outputHook, reinterpret_cast<void*>(&KeepOutput)}};
    for (std::string& text : texts) options.push_back({text.data(), nullptr});

    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) throw std::runtime_error("cannot start Java");
    return machine;
}

// A process can start only one, and only once.
JavaVM* Machine() {
    static JavaVM* const machine = StartMachine();
    return machine;
}

}  // namespace

JavaHost::JavaHost() : connection(Machine()) {
    if (!control.Call("reset")) throw std::runtime_error("the test host is missing");
}

JavaHost::~JavaHost() {
    const std::scoped_lock lock(outputMutex);
    const std::string output = std::exchange(machineOutput, {});
    for (const std::string_view line : Split(output, '\n')) {
        EXPECT_FALSE(IsWarning(line)) << "the Java machine complained: " << line;
    }
}

void JavaHost::Send(const std::string& name, const std::string& parameter) const {
    control.Call("send", {"NativeListenerSingleton", "OnNativeListener", name + "(" + parameter + ")"});
}

Texts JavaHost::TakeCalls() const {
    const std::string lines = control.CallForText("takeCalls").value();
    if (lines.empty()) return {};
    const auto calls = Split(lines, '\n');
    return {calls.begin(), calls.end()};
}

}  // namespace tessaly
