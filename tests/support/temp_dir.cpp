/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it again.
 */
#include "support/temp_dir.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tessaly {

TempDir::TempDir() : path(std::filesystem::temp_directory_path() / "tessaly-XXXXXX") {
    // mkdtemp writes the final name over the X's in `path`.
    if (mkdtemp(path.data()) == nullptr) throw std::system_error(errno, std::generic_category(), path);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace tessaly
