/*
 * Finds the bytes of an asset, decodes them and remembers the result. LoadAs asks its cache, then
 * the virtual Read, then the decoder for the type; ResourceFolder answers Read from provided bytes
 * before it looks on disk.
 */
#include "platform/engine/asset_source.h"

#include <fmt/core.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <typeindex>
#include <utility>

#include "platform/base/file.h"
#include "platform/base/log.h"

namespace tessaly::engine {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FileNamed(const fs::path& path) {
    std::error_code missing;
    if (fs::is_regular_file(path, missing)) return path;
    // "Setting/GameSetting" finds GameSetting.json this way. If several files share the stem, the
    // directory's order decides. A missing folder gives no entries.
    for (const auto& entry : fs::directory_iterator(path.parent_path(), missing)) {
        if (entry.path().stem() == path.filename() && entry.is_regular_file(missing)) return entry.path();
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<void> AssetSource::LoadAs(std::string_view name, std::type_index type, Decoder decode) {
    // With the type in the key, one file can be kept as several kinds of asset.
    std::pair key(std::string(name), type);
    if (const auto known = loaded.find(key); known != loaded.end()) return known->second;

    auto bytes = Read(name);
    if (!bytes) return nullptr;
    try {
        auto asset = decode(name, std::move(*bytes));
        // Failures are not kept, so the next load tries again.
        if (asset) loaded.emplace(std::move(key), asset);
        return asset;
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("cannot read the asset {}: {}", name, error.what()));
        return nullptr;
    }
}

std::optional<std::string> ResourceFolder::Read(std::string_view name) const {
    if (const auto laidOver = provided.find(name); laidOver != provided.end()) return laidOver->second;

    const fs::path relative(name);
    // Keeps names below the folder; joining an absolute path would discard the folder altogether.
    if (relative.is_absolute() || std::ranges::count(relative, fs::path("..")) > 0) return std::nullopt;
    const auto file = FileNamed(folder / relative);
    try {
        return file ? std::optional(ReadFile(*file)) : std::nullopt;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

void ResourceFolder::Provide(std::string name, std::string bytes) {
    provided[std::move(name)] = std::move(bytes);
}

}  // namespace tessaly::engine
