#include "platform/base/file.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/base/text.h"

namespace tessaly {
namespace {

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

void Check(bool succeeded, const std::string& path) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), path);
}

File Open(const std::string& path, const char* mode) {
    File file(std::fopen(path.c_str(), mode));
    Check(file != nullptr, path);
    return file;
}

// So that the rename is on the disk too, and a power cut cannot bring the old file back.
void SyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Check(descriptor >= 0, folder);
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    Check(synced, folder);
}

}  // namespace

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string ReadFile(const std::string& path) {
    const File file = Open(path, "rbe");
    std::string bytes;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    Check(std::ferror(file.get()) == 0, path);
    return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    if (const auto folder = std::filesystem::path(path).parent_path(); !folder.empty()) {
        std::filesystem::create_directories(folder);
    }
    const std::string temporary = path + ".tmp";
    try {
        const File file = Open(temporary, "wbe");
        Check(bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1, temporary);
        Check(std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0, temporary);
        Check(std::rename(temporary.c_str(), path.c_str()) == 0, path);
        SyncFolderOf(path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
}

bool StaysInsideFolder(std::string_view name) {
    const auto isUnsafe = [](unsigned char c) { return c < ' ' || c == '\\'; };
    const auto isNoName = [](std::string_view step) { return step.empty() || step == "." || step == ".."; };
    return std::ranges::none_of(name, isUnsafe) && std::ranges::none_of(Split(name, '/'), isNoName);
}

std::string ExecutableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace tessaly
