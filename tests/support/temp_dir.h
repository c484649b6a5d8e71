#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// A new empty folder, removed with its content at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::string& Path() const { return path; }
    [[nodiscard]] std::string operator/(std::string_view name) const { return path + "/" + std::string(name); }

private:
    std::string path;
};

}  // namespace tessaly
