#include "framework/hotupdate/base_script_update_system.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/app.h"
#include "framework/core/async_operation.h"
#include "framework/core/failure.h"
#include "framework/core/log_util.h"
#include "framework/download/downloader.h"
#include "framework/hotupdate/script_manifest.h"
#include "framework/persistence/encryptor.h"
#include "framework/persistence/file_util.h"
#include "framework/persistence/save_util.h"
#include "framework/timers/coroutine_util.h"
#include "framework/timers/coroutine_value.h"
#include "platform/base/file.h"
#include "platform/base/json.h"
#include "platform/base/record.h"
#include "platform/engine/asset_source.h"
#include "platform/engine/routine.h"

namespace tessaly {
namespace {

using Bytes = std::optional<ByteArray>;
using Download = std::shared_ptr<AsyncOperation<Bytes>>;

// Ends a run whose reason is in the log already.
struct RunFailed {};

IDownloader& GetDownloader() {
    if (auto* downloader = App::GetSystem<IDownloader>()) return *downloader;
    throw std::logic_error("no downloader is registered");
}

std::optional<ScriptManifest> ParseCheckList(const Bytes& bytes) {
    try {
        return bytes ? FromJsonText<std::optional<ScriptManifest>>(AsText(*bytes)) : std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

void RefuseEscapingNames(const FileHashes& files) {
    for (const auto& [name, hash] : files) {
        if (StaysInsideFolder(name)) continue;
        LogUtil::LogError("脚本清单中的文件名指向缓存目录之外：" + name);
        throw RunFailed();
    }
}

// A failed download is always tried once more, whatever the count.
engine::Routine DownloadWithRetries(IDownloader& downloader, std::string name, std::string url, int retryCount,
                                    Download result) {
    Download download = downloader.MultithreadingDownload(url);
    co_await download;
    if (!download->Result()) LogUtil::Log(name + "下载失败开始重试");
    int attempt = 0;
    while (!download->Result() && attempt < std::max(retryCount, 1)) {
        LogUtil::Log(fmt::format("{}尝试重新下载，第{}次下载", name, ++attempt));
        download = downloader.MultithreadingDownload(url);
        co_await download;
    }
    if (!download->Result()) {
        LogUtil::LogError(fmt::format("{}尝试重新下载失败，次数{}，请检测网络是否通常", name, attempt));
    }
    result->SetResult(download->Result());
}

// One module of a run, with all that a worker needs to check it.
struct Module {
    std::string name;
    std::string path;
    Bytes downloaded;

    // None unless the bytes are those that the server lists.
    [[nodiscard]] Bytes Read(const FileHashes& server, const FileHashes& local) const {
        if (downloaded) return server.Matches(name, *downloaded) ? downloaded : std::nullopt;
        if (!FileExists(path)) return std::nullopt;
        ByteArray cached = ToByteArray(ReadFile(path));
        if (server.Matches(name, cached)) return cached;
        if (!local.Matches(name, cached)) std::remove(path.c_str());
        return std::nullopt;
    }

    void Cache() const {
        FileUtil::CheckOrCreateDirectory(path);
        FileUtil::WriteAll(path, *downloaded);
        LogUtil::Log(fmt::format("缓存文件：{}完成", path));
    }
};

// Appends the file's bytes, if it has any, and logs which it was.
void Collect(const std::string& name, const Bytes& bytes, std::vector<ByteArray>& files) {
    if (!bytes) return LogUtil::LogError(fmt::format("文件：{}加载失败", name));
    LogUtil::Log(name + "加载完成");
    files.push_back(*bytes);
}

}  // namespace

struct BaseScriptUpdateSystem::Run {
    // Read at the start, so that a new configuration does not reach a run under way.
    std::string checkListUrl;
    std::string dllBaseUrl;
    std::string localCheckListPath;
    std::string cacheBasePath;
    int retryCount = 0;

    ScriptManifest server;
    std::optional<ScriptManifest> local;
    std::vector<Module> modules;
    std::vector<ByteArray> metadataArray;
    std::vector<ByteArray> dllArray;
};

void BaseScriptUpdateSystem::Update() {
    if (std::exchange(running, true)) return LogUtil::LogWaring("脚本更新正在进行，忽略重复的更新请求");
    CoroutineUtil::StartCoroutine(HotUpdateInternal());
}

void BaseScriptUpdateSystem::Report(std::string_view state) const {
    if (const auto callback = onStateChanged) callback(state);
}

engine::Routine BaseScriptUpdateSystem::HotUpdateInternal() {
    bool success = false;
    try {
        if (!config) throw std::logic_error("no configuration is set");
        Run run{GetCheckListUrl(), GetDllBaseUrl(), GetLocalCheckListPath(), GetCacheDllBasePath(),
                config->DownloadRetryCount()};
        co_await GetServerCheckList(run);
        co_await UpdateHotDll(run);
        success = true;
    } catch (const RunFailed&) {  // NOLINT(bugprone-empty-catch): the step has logged its reason.
    } catch (...) {
        LogUtil::LogError("脚本更新失败，错误信息：" + Failure::Current().message);
    }
    running = false;
    if (const auto callback = onCompleted) callback(success);
}

engine::Routine BaseScriptUpdateSystem::GetServerCheckList(Run& run) {
    Report("检查更新");
    const Download download = GetDownloader().TrustedDownload(run.checkListUrl);
    co_await download;
    auto checkList = ParseCheckList(download->Result());
    if (!checkList) {
        Report("检查更新失败");
        LogUtil::LogError("下载脚本清单文件失败，下载url：" + run.checkListUrl);
        throw RunFailed();
    }
    run.server = std::move(*checkList);
}

engine::Routine BaseScriptUpdateSystem::UpdateHotDll(Run& run) {
    RefuseEscapingNames(run.server.MetadataDic);
    RefuseEscapingNames(run.server.DllDic);
    if (FileExists(run.localCheckListPath)) run.local = SaveUtil::Load<ScriptManifest>(run.localCheckListPath);

    Report("下载资源");
    co_await DownloadModules(run);
    Report("资源下载完成");
    Report("加载脚本文件");
    co_await ReadAndCheck(run);
    Report("加载脚本文件完成");
    Report("加载到内存");
    co_await LoadIntoMemory(run);
    Report("加载到内存完成");
    co_await Keep(run);
    Report("更新完成");
    LogUtil::Log(fmt::format("版本{}", run.server.Version));
}

engine::Routine BaseScriptUpdateSystem::DownloadModules(Run& run) {
    const auto changed = GetDifferentDll(run.server, run.local.value_or(ScriptManifest{}));
    std::map<std::string, Download> downloads;
    for (const std::string& name : run.server.DllDic.Names()) {
        const Module& module = run.modules.emplace_back(Module{name, run.cacheBasePath + "/" + name});
        if (std::ranges::count(changed, name) == 0 && FileExists(module.path)) continue;
        downloads[name] = std::make_shared<AsyncOperation<Bytes>>();
        CoroutineUtil::StartCoroutine(
            DownloadWithRetries(GetDownloader(), name, run.dllBaseUrl + "/" + name, run.retryCount, downloads[name]));
    }
    for (Module& module : run.modules) {
        const Download download = downloads[module.name];
        if (!download) continue;
        co_await download;
        module.downloaded = download->Result();
    }
}

engine::Routine BaseScriptUpdateSystem::ReadAndCheck(Run& run) {
    for (const std::string& name : run.server.MetadataDic.Names()) {
        const auto bytes = engine::Resources().Read(fmt::format("Patch/{}/{}", CurrentPlatformName(), name));
        Collect(name, bytes ? Bytes(ToByteArray(*bytes)) : std::nullopt, run.metadataArray);
    }
    const FileHashes local = run.local ? run.local->DllDic : FileHashes();
    std::vector<std::shared_ptr<CoroutineValue<Bytes>>> reads;
    reads.reserve(run.modules.size());
    for (const Module& module : run.modules) {
        reads.push_back(CoroutineTaskExtension::StartNew(
            [module, server = run.server.DllDic, local] { return module.Read(server, local); }));
    }
    for (std::size_t i = 0; i < reads.size(); ++i) {
        co_await reads[i];
        Collect(run.modules[i].name, reads[i]->Value(), run.dllArray);
    }
    if (run.metadataArray.size() != run.server.MetadataDic.size() || run.dllArray.size() != run.modules.size()) {
        throw RunFailed();
    }
}

engine::Routine BaseScriptUpdateSystem::LoadIntoMemory(Run& run) {
    if (!run.metadataArray.empty()) {
        Report("加载元数据到内存");
        const Loading loading = LoadMetadata(run.server.MetadataDic.Names(), std::move(run.metadataArray));
        co_await loading;
        if (!loading->Result()) throw RunFailed();
        Report("加载元数据到内存完成");
    }
    if (!run.dllArray.empty()) {
        Report("加载热更库到内存");
        const Loading loading = LoadDll(run.server.DllDic.Names(), std::move(run.dllArray));
        co_await loading;
        if (!loading->Result()) throw RunFailed();
        Report("加载热更库到内存完成");
    }
}

// The modules are loaded by now, so a cache that cannot be written is logged and costs only the next run a download.
engine::Routine BaseScriptUpdateSystem::Keep(Run& run) {
    const auto cached = CoroutineTaskExtension::StartNew([modules = std::move(run.modules)] {
        for (const Module& module : modules) {
            if (module.downloaded) module.Cache();
        }
        return true;
    });
    co_await cached;
    if (!cached->Value() || run.local == run.server) co_return;
    Report("保存清单");
    SaveUtil::Save(run.localCheckListPath, run.server);
}

}  // namespace tessaly
