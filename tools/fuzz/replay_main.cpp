// Stands in for libFuzzer where there is none: tries each file of the command line once.

#include <fmt/core.h>

#include <span>

#include "fuzz/fuzzer.h"
#include "platform/base/file.h"

int main(int argc, char** argv) {
    for (const char* path : std::span(argv, argc).subspan(1)) {
        fmt::print(stderr, "Trying {}\n", path);
        tessaly::fuzz::Try(tessaly::ReadFile(path));
    }
}
