#pragma once

#include <stdexcept>
#include <string>

#include "platform/engine/engine.h"

namespace tessaly::engine {

// Another copy of the game holds the data folder.
class DataFolderInUse : public std::runtime_error {
public:
    explicit DataFolderInUse(const std::string& folder)
        : std::runtime_error("the data folder " + folder + " is in use by another copy"), folder(folder) {}

    std::string folder;
};

// The persistent data folder that the options ask for. It is made if it is missing, and a temporary one is removed
// again at the end. Throws std::runtime_error when it cannot be made, or when another copy of the game has it.
//
// It is held through a lock on a file in it, which the system lets go of when the process ends in any way, so a
// killed copy never keeps the next one out.
class DataFolder {
public:
    explicit DataFolder(const EngineOptions& options);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    [[nodiscard]] const std::string& Path() const { return path; }

private:
    std::string path;
    bool temporary;
    int lock = -1;
};

}  // namespace tessaly::engine
