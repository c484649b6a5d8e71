#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>

#include "app/allocator.h"
#include "app/application.h"
#include "app/options.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"

int main(int argc, char** argv) try {
    tessaly::TuneAllocator();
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
