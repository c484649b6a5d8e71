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
    tessaly::engine::ShowErrorBox("Tessaly 已在运行", "另一个打开着的 Tessaly 正在使用这个存档文件夹：\n" +
                                                          error.folder +
                                                          "\n\n请回到那个窗口继续游戏，或先把它关闭，再打开。");
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    tessaly::Log::Error(error.what());
    tessaly::engine::ShowErrorBox("Tessaly 无法启动", error.what());
    return EXIT_FAILURE;
}
