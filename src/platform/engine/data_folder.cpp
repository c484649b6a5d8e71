#include "platform/engine/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace tessaly::engine {
namespace {

namespace fs = std::filesystem;

fs::path PlayersFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "tessaly";
    if (const char* home = std::getenv("HOME"); home && *home != '\0') return fs::path(home) / ".local/share/tessaly";
    throw std::runtime_error("there is no folder for the saves: neither XDG_DATA_HOME nor HOME is set");
}

fs::path NewTemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "tessaly-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the folder " + pattern);
    return pattern;
}

}  // namespace

DataFolder::DataFolder(const EngineOptions& options)
    : temporary(options.dataDir.empty() && options.mode == DisplayMode::OffScreen) {
    fs::path folder = options.dataDir;
    if (folder.empty()) folder = temporary ? NewTemporaryFolder() : PlayersFolder();

    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::runtime_error("cannot make the data folder " + folder.string() + ": " + error.message());
    path = fs::absolute(folder);
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
}

DataFolder::~DataFolder() {
    std::error_code ignored;
    if (temporary) fs::remove_all(path, ignored);
}

}  // namespace tessaly::engine
