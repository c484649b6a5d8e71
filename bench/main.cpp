#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <string_view>

#include "app/allocator.h"
#include "figures.h"
#include "platform/base/log.h"

// A missed target is a line of the table. The run fails only when something could not be measured.
int main(int argc, char** argv) {
    namespace Log = tessaly::Log;
    tessaly::TuneAllocator();
    Log::Redirect([](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) fmt::print(stderr, "{}\n", text);
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    int status = EXIT_SUCCESS;
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        fmt::print(stderr, "The run is incomplete: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    tessaly::figures::Print();
    return status;
}
