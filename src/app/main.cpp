#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>

#include "app/allocator.h"
#include "app/application.h"
#include "app/options.h"
#include "platform/base/log.h"
#include "platform/engine/data_folder.h"
#include "platform/engine/engine.h"

// A player who starts the game from the desktop reads no stderr, so what keeps it from starting is also told in a box.
// The box is the desktop's own, whose fonts may lack Chinese, so it speaks English.
int main(int argc, char** argv) try {
    tessaly::TuneAllocator();
    tessaly::AppOptions options{.engine = {.mode = tessaly::engine::DisplayMode::Window, .title = "Tessaly"}};
    CLI::App command("Tessaly, a tile-matching puzzle.");
    tessaly::AddGameOptions(command, options);
    CLI11_PARSE(command, argc, argv);

    tessaly::Application(options).Engine().Run();
    return EXIT_SUCCESS;
} catch (const tessaly::engine::DataFolderInUse& error) {
    tessaly::Log::Error(error.what());
    tessaly::engine::ShowErrorBox("Tessaly is already running",
                                  "Another Tessaly window is using this save folder:\n" + error.folder +
                                      "\n\nGo back to that window, or close it before you start the game again.");
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    tessaly::Log::Error(error.what());
    tessaly::engine::ShowErrorBox("Tessaly cannot start", error.what());
    return EXIT_FAILURE;
}
