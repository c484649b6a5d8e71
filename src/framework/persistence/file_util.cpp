#include "framework/persistence/file_util.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "framework/persistence/encryptor.h"
#include "platform/base/file.h"
#include "platform/crypto/crypto.h"

namespace tessaly::FileUtil {

namespace {

namespace fs = std::filesystem;

// Also true for the folder itself.
bool LiesIn(const std::string& path, const std::string& folder) {
    const fs::path way = fs::relative(fs::absolute(path), fs::absolute(folder));
    return !way.empty() && *way.begin() != "..";
}

}  // namespace

void CheckOrCreateDirectory(const std::string& path) {
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) fs::create_directories(folder);
}

void SaveText(const std::string& path, std::string_view text) {
    WriteFile(path, text);
}

bool WriteAll(const std::string& path, ByteView bytes) {
    if (!ExistDirectory(fs::absolute(path).parent_path())) return false;
    WriteFile(path, AsText(bytes));
    return true;
}

bool ExistDirectory(const std::string& directory) {
    std::error_code ignored;
    return fs::is_directory(directory, ignored);
}

std::string GetFullPath(const std::string& relativePath) {
    return fs::absolute(relativePath).lexically_normal();
}

void CopyFolder(const std::string& source, const std::string& dest, bool copySubFolder, bool deleteOldFolder) {
    const fs::directory_iterator entries(source);  // A missing source must fail before `dest` is deleted.
    if ((deleteOldFolder && LiesIn(source, dest)) || (copySubFolder && LiesIn(dest, source))) {
        throw fs::filesystem_error("one folder lies in the other", source, dest,
                                   std::make_error_code(std::errc::invalid_argument));
    }
    if (deleteOldFolder) fs::remove_all(dest);
    fs::create_directories(dest);
    for (const fs::directory_entry& entry : entries) {
        const fs::path target = fs::path(dest) / entry.path().filename();
        if (!entry.is_directory()) {
            fs::copy_file(entry.path(), target);
        } else if (copySubFolder) {
            CopyFolder(entry.path(), target, true, deleteOldFolder);
        }
    }
}

ByteArray GetMD5(ByteView file) {
    return ToByteArray(crypto::Md5(AsText(file)));
}

bool CompareFileMD5(ByteView file1, ByteView file2) {
    return GetMD5(file1) == GetMD5(file2);
}

}  // namespace tessaly::FileUtil
