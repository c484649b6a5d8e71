#pragma once

#include <string>

#include "platform/engine/engine.h"

namespace tessaly::engine {

// The persistent data folder that the options ask for. It is made if it is missing, and a temporary one is removed
// again at the end. Throws std::runtime_error when it cannot be made.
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
};

}  // namespace tessaly::engine
