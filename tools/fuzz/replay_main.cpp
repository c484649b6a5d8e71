// Stands in for libFuzzer where there is none: tries each file of the command line once.

#include <fmt/core.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/base/file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    for (const char* path : std::span(argv, argc).subspan(1)) {
        fmt::print(stderr, "Trying {}\n", path);
        const std::string input = tessaly::ReadFile(path);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
}
