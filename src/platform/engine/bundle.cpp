/*
 * Reads and writes zip files of assets with libzip, and works out which bundles a bundle depends
 * on. An open archive is shared: the bundle holds one reference, and each read or reader takes its
 * own, so unloading closes the file only after the last of them is done. One lock guards the
 * bundle's reference and another lets one read at a time into the zip. The manifest is a plain
 * table from JSON, whose indirect dependencies are found by walking it depth first.
 */
#include "platform/engine/bundle.h"

#include <zip.h>
#include <zipconf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/base/record.h"
#include "platform/base/text.h"
#include "platform/engine/asset_source.h"

namespace tessaly::engine {
namespace {

// A damaged directory can claim any size.
constexpr zip_uint64_t kLargestAsset = 256U << 20U;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The deleter discards, so an archive that is dropped before a successful `zip_close` writes
// nothing to disk.
Zip OpenZip(const std::string& path, int flags) {
    return {zip_open(path.c_str(), flags, nullptr), &zip_discard};
}

// The source only points at `bytes`, which must therefore stay alive and unchanged until
// `zip_close` has written them.
bool AddFile(zip_t* zip, const std::string& name, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    // The archive owns the source only once the entry is added. Until then it has to be freed
    // here; a null source is harmless.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // These formats are compressed already, so deflating them again would cost time for next to
    // nothing.
    const bool isCompressed = name.ends_with(".png") || name.ends_with(".ogg");
    return zip_set_file_compression(zip, index, isCompressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0;
}

}  // namespace

struct Bundle::Archive {
    explicit Archive(Zip opened) : zip(std::move(opened)) {
        for (zip_int64_t i = 0, count = zip_get_num_entries(zip.get(), 0); i < count; ++i) {
            const char* name = zip_get_name(zip.get(), i, 0);
            // An entry without a name still gets its place, because `Read` takes a position in
            // `names` as the entry's index in the zip.
            names.emplace_back(name ? name : "");
        }
    }

    [[nodiscard]] std::optional<std::string> Read(std::string_view name) const;

    Zip zip;
    std::vector<std::string> names;
    // A zip may be read from one thread at a time; a UI package is read on a worker.
    mutable std::mutex reading;
};

// `archive` is declared before `names` and so is set by the time its list is copied. The copy lets
// `AssetNames` work without the lock.
Bundle::Bundle(std::shared_ptr<Archive> opened) : archive(std::move(opened)), names(archive->names) {}

Bundle::~Bundle() = default;

std::shared_ptr<Bundle> Bundle::Open(const std::string& path) {
    Zip zip = OpenZip(path, ZIP_RDONLY);
    if (!zip || zip_get_num_entries(zip.get(), 0) <= 0) return nullptr;
    return std::make_shared<Bundle>(std::make_shared<Archive>(std::move(zip)));
}

std::shared_ptr<PendingLoad<Bundle>> Bundle::OpenAsync(std::string path, PendingLoad<Bundle>::Callback onOpened) {
    return PendingLoad<Bundle>::Start([path = std::move(path)] { return Open(path); }, std::move(onOpened));
}

bool Bundle::Write(const std::string& path, const std::map<std::string, std::string>& files) {
    std::error_code ignored;  // A folder that cannot be made fails the writing below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    Zip zip = OpenZip(path, ZIP_CREATE | ZIP_TRUNCATE);
    // Without files nothing is closed, so a bundle already at `path` stays as it was.
    if (!zip || files.empty()) return false;
    for (const auto& [name, bytes] : files) {
        if (!AddFile(zip.get(), name, bytes)) return false;
    }
    // The data is compressed and written here. A failed close does not free the archive, so `zip`
    // still has to discard it.
    if (zip_close(zip.get()) != 0) return false;
    std::ignore = zip.release();  // Closing has freed it.
    return true;
}

std::optional<std::string> Bundle::Read(std::string_view name) const {
    const std::shared_ptr<Archive> file = Held();
    return file ? file->Read(name) : std::nullopt;
}

AssetSource::FileReader Bundle::ReaderOf(std::string name) const {
    // The reader holds the archive from the moment it is made, and so still works after `Unload`.
    // One made after that gives nothing.
    return [file = Held(), name = std::move(name)] { return file ? file->Read(name) : std::nullopt; };
}

// A full name wins over one without its extension: "icon" finds an entry "Icon" first, and
// otherwise "Icon.png". Among equals the first in the zip is taken. The search needs no lock,
// since `names` does not change after construction.
std::optional<std::string> Bundle::Archive::Read(std::string_view name) const {
    auto entry = std::ranges::find_if(names, [&](std::string_view file) { return EqualsIgnoringCase(file, name); });
    if (entry == names.end()) {
        entry = std::ranges::find_if(
            names, [&](std::string_view file) { return EqualsIgnoringCase(file.substr(0, file.rfind('.')), name); });
    }
    if (entry == names.end()) return std::nullopt;

    const auto index = static_cast<zip_uint64_t>(entry - names.begin());
    const std::scoped_lock lock(reading);
    zip_stat_t facts{};
    // The size is checked before a buffer of that size is allocated. Exactly 256 MiB still passes.
    if (zip_stat_index(zip.get(), index, 0, &facts) != 0 || facts.size > kLargestAsset) return std::nullopt;
    // Declared after the lock, so the entry is closed before the next reader gets in.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip.get(), index, 0), &zip_fclose);
    if (!file) return std::nullopt;

    std::string bytes(facts.size, '\0');
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(facts.size)) return std::nullopt;
    char beyond = 0;  // Only a read that meets the end checks the checksum.
    if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

std::shared_ptr<Bundle::Archive> Bundle::Held() const {
    const std::scoped_lock lock(holding);
    return archive;
}

void Bundle::Unload(bool unloadLoadedAssets) {
    std::shared_ptr<Archive> closed;  // The file closes here, outside the lock, or after the last read that holds it.
    {
        const std::scoped_lock lock(holding);
        // Leaves `archive` null, which is what `IsValid` and later reads see. A second `Unload`
        // moves a null and closes nothing.
        closed = std::move(archive);
    }
    names.clear();
    if (unloadLoadedAssets) ForgetLoadedAssets();
}

std::shared_ptr<BundleManifest> BundleManifest::Decode(std::string_view /*name*/, std::string bytes) {
    return std::make_shared<BundleManifest>(FromJsonText<Table>(bytes));
}

std::string BundleManifest::Encode() const {
    return ToJsonText(dependencies);
}

std::vector<std::string> BundleManifest::DirectDependencies(std::string_view bundle) const {
    const auto entry = dependencies.find(bundle);
    return entry == dependencies.end() ? std::vector<std::string>{} : entry->second;
}

// If a needs b and c, and b needs c, the walk enters b, adds c, then b, and skips the second c:
// the result is c, b. The starting bundle is not marked as seen, so it turns up in the result when
// something it needs leads back to it.
std::vector<std::string> BundleManifest::AllDependencies(std::string_view bundle) const {
    std::vector<std::string> ordered;
    std::set<std::string> seen;
    const auto visit = [&](const auto& self, std::string_view name) -> void {
        for (const std::string& need : DirectDependencies(name)) {
            // Marked before the descent, which is what ends the recursion on a cycle.
            if (!seen.insert(need).second) continue;
            self(self, need);
            ordered.push_back(need);
        }
    };
    visit(visit, bundle);
    return ordered;
}

// A bundle that is on a cycle itself is among its own dependencies, so testing those covers it
// too. If a needs b, and b needs itself, then b is found in its own list and the answer is true.
bool BundleManifest::HasCycle(std::string_view bundle) const {
    return std::ranges::any_of(AllDependencies(bundle), [this](const std::string& need) {
        return std::ranges::count(AllDependencies(need), need) > 0;
    });
}

}  // namespace tessaly::engine
