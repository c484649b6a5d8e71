#include <CLI/CLI.hpp>

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/application.h"
#include "platform/base/log.h"

namespace {

// Left to itself the allocator keeps the megabytes in which the atlases were decoded for the rest of the run.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

int main(int argc, char** argv) try {
    ReturnLargeBlocksToTheSystem();
    tessaly::AppOptions options{.engine = {.mode = tessaly::engine::DisplayMode::Window, .title = "Tessaly"}};
    CLI::App command("Tessaly, a tile-matching puzzle.");
    tessaly::AddGameOptions(command, options);
    CLI11_PARSE(command, argc, argv);

    tessaly::Application(options).Engine().Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    tessaly::Log::Error(error.what());
    return EXIT_FAILURE;
}
