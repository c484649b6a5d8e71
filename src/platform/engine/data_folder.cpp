/*
 * Picks the data folder, makes it, and locks a file in it for as long as the DataFolder lives, so
 * that a second copy's constructor throws. The lock comes last, once the folder exists and its
 * path is absolute.
 */
#include "platform/engine/data_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/engine/engine.h"

namespace tessaly::engine {
namespace {

namespace fs = std::filesystem;

fs::path PlayersFolder() {
    // The XDG rules ask for an absolute path, so a relative value is passed over and HOME is
    // tried.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "tessaly";
    if (const char* home = std::getenv("HOME"); home && *home != '\0') return fs::path(home) / ".local/share/tessaly";
    throw std::runtime_error("there is no folder for the saves: neither XDG_DATA_HOME nor HOME is set");
}

fs::path NewTemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "tessaly-XXXXXX";
    // mkdtemp writes the unique name into the string's own buffer, so `pattern` is the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the folder " + pattern);
    return pattern;
}

// The file stays when the lock is let go of: a copy that removed it could leave two later ones each with a lock of
// its own, one on the removed file and one on a new one.
int Lock(const std::string& folder) {
    const std::string file = folder + "/.lock";
    // O_CLOEXEC keeps a program started from this process from inheriting the descriptor, and the
    // lock with it.
    const int lock = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) throw std::runtime_error("cannot open " + file + ": " + std::strerror(errno));
    // LOCK_NB makes a held lock fail at once instead of waiting for the other copy to end.
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) return lock;
    // Saved first, because close may change errno.
    const int error = errno;
    close(lock);
    if (error == EWOULDBLOCK) throw DataFolderInUse(folder);
    throw std::runtime_error("cannot lock " + file + ": " + std::strerror(error));
}

}  // namespace

DataFolder::DataFolder(const EngineOptions& options)
    : temporary(options.dataDir.empty() && options.mode == DisplayMode::OffScreen) {
    fs::path folder = options.dataDir;
    if (folder.empty()) folder = temporary ? NewTemporaryFolder() : PlayersFolder();

    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::runtime_error("cannot make the data folder " + folder.string() + ": " + error.message());
    // Trailing slashes go, so "/data/saves/" becomes "/data/saves", but a lone "/" stays.
    path = fs::absolute(folder);
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    lock = Lock(path);
}

DataFolder::~DataFolder() {
    std::error_code ignored;
    if (temporary) fs::remove_all(path, ignored);
    close(lock);
}

}  // namespace tessaly::engine
