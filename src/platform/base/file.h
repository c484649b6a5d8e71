#pragma once

#include <string>
#include <string_view>

// Whole files as bytes. Reading and writing throw std::system_error with the path in its message.
namespace tessaly {

[[nodiscard]] bool FileExists(const std::string& path);

[[nodiscard]] std::string ReadFile(const std::string& path);

// Writes a temporary file, flushes it and renames it, and flushes the folder, so that a crash leaves the old content or
// the new, never a mix, and the new once it has returned.
// Makes the folders that are missing. Two threads must not write one path at the same time.
void WriteFile(const std::string& path, std::string_view bytes);

// Whether "<folder>/<name>" lies inside the folder, whatever that is: the name is one or more plain names joined by
// "/", none of them empty, "." or "..", and without backslashes or control characters. For names that come from
// outside.
[[nodiscard]] bool StaysInsideFolder(std::string_view name);

// The folder that holds the running program.
[[nodiscard]] std::string ExecutableFolder();

}  // namespace tessaly
