#pragma once

#include <string>
#include <string_view>

#include "framework/persistence/encryptor.h"

// Small file helpers. The file system's errors are thrown, as std::system_error.
namespace tessaly::FileUtil {

// Makes the folder of the file at `path`, with its parents.
void CheckOrCreateDirectory(const std::string& path);

// Replaces the file, and makes its folder.
void SaveText(const std::string& path, std::string_view text);

// Replaces the file. When its folder is missing, it writes nothing and answers false.
bool WriteAll(const std::string& path, ByteView bytes);

[[nodiscard]] bool ExistDirectory(const std::string& directory);

[[nodiscard]] std::string GetFullPath(const std::string& relativePath);

// Overwrites nothing: a file that is in `dest` already is an error. So is a copy that would delete its own source,
// or copy what it has just made.
void CopyFolder(const std::string& source, const std::string& dest, bool copySubFolder, bool deleteOldFolder);

[[nodiscard]] ByteArray GetMD5(ByteView file);

[[nodiscard]] bool CompareFileMD5(ByteView file1, ByteView file2);

}  // namespace tessaly::FileUtil
