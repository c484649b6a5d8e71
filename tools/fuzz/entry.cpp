/*
 * Connects libFuzzer to whichever `Try` is linked in: each input is passed on as text with logging
 * silenced, and a failed `Expect` aborts, which libFuzzer reports as a crash.
 */
#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzzer.h"
#include "platform/base/log.h"

void tessaly::fuzz::Expect(bool holds, std::string_view promise) {
    if (holds) return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tessaly::Log::Redirect([](tessaly::Log::Level, std::string_view) {});
    tessaly::fuzz::Try({reinterpret_cast<const char*>(data), size});
    return 0;
}
