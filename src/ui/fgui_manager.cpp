#include "ui/fgui_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/log_util.h"
#include "framework/timers/coroutine_util.h"
#include "platform/engine/routine.h"
#include "platform/engine/texture.h"
#include "platform/http/client.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/stage.h"
#include "ui/base_fgui_manager.h"
#include "ui/base_fgui_window.h"
#include "ui/ui_manager.h"
#include "ui/ui_window.h"

namespace tessaly {
namespace {

constexpr std::chrono::seconds kPictureTimeout{10};
// Two seconds at the frame rate of play: a window does not wait longer for its pictures, which the frame that draws
// them first then decodes.
constexpr int kMostFramesForPictures = 120;
constexpr std::size_t kLargestPicture = 8 << 20;
constexpr int kHttpOk = 200;

// Lets the caller of a routine return first. Unlike NextFrame it ends in this frame if the routines are still to run.
class AfterTheCall final : public engine::YieldInstruction {
public:
    [[nodiscard]] bool keepWaiting() const override { return !std::exchange(asked, true); }

private:
    mutable bool asked = false;
};

void LogCreationFailure(const BaseFGUIWindow& window) {
    LogUtil::LogError(fmt::format("{}创建失败,对应的包{}创建失败", window.UIName(), window.PackageName()));
}

// The window around its top component, or null after a logged error.
std::unique_ptr<IUIWindow> Finish(std::unique_ptr<BaseFGUIWindow> window, std::unique_ptr<toolkit::Element> top) {
    try {
        if (top) {
            window->Initialize(std::move(top));
            return window;
        }
    } catch (const std::exception& error) {
        LogUtil::LogError(fmt::format("{} cannot be initialized: {}", window->UIName(), error.what()));
    }
    LogCreationFailure(*window);
    return nullptr;
}

// Uploads the textures that have been decoded, and drops them and those that were ready from the list. Answers how many
// it uploaded.
std::size_t UploadThoseAtHand(std::vector<std::shared_ptr<const engine::Texture>>& textures) {
    std::size_t uploaded = 0;
    std::erase_if(textures, [&](const std::shared_ptr<const engine::Texture>& texture) {
        if (texture->IsReady()) return true;
        if (!texture->IsAtHand()) return false;
        static_cast<void>(texture->Storage());
        ++uploaded;
        return true;
    });
    return uploaded;
}

}  // namespace

class FGUIManager::ShowTurn {
public:
    explicit ShowTurn(FGUIManager& owner)
        : manager(owner), alive(owner.running.Watch()), number(owner.showsAskedFor++) {
        manager.showsUnfinished.insert(number);
    }
    ~ShowTurn() {
        if (!alive.expired()) manager.showsUnfinished.erase(number);
    }
    ShowTurn(const ShowTurn&) = delete;
    ShowTurn& operator=(const ShowTurn&) = delete;

    // Whether every show that was asked for before this one has ended.
    [[nodiscard]] bool IsNext() const {
        return alive.expired() || manager.showsUnfinished.empty() || *manager.showsUnfinished.begin() == number;
    }

private:
    FGUIManager& manager;
    Lifetime::Token alive;
    std::uint64_t number;
};

FGUIManager::FGUIManager() : pictureClient(std::make_unique<http::Client>()) {}
FGUIManager::~FGUIManager() = default;

void FGUIManager::Initialize() {
    BaseFGUIManager::Initialize();
    GetStage().SetDownloader([this](const std::string& url, toolkit::Stage::Downloaded done) {
        pictureClient->Send(
            {.url = url, .timeout = kPictureTimeout, .maxBodySize = kLargestPicture},
            [done = std::move(done)](http::Response response) {
                done(response.status == kHttpOk ? std::optional(std::move(response.body)) : std::nullopt);
            });
    });
}

void FGUIManager::Update(float deltaTime) {
    BaseFGUIManager::Update(deltaTime);
    pictureClient->Poll();
}

void FGUIManager::Terminate() {
    running.Renew();
    packagesReading.clear();
    showsUnfinished.clear();
    BaseFGUIManager::Terminate();
    RemoveAllPackage();
}

void FGUIManager::ShowWindow(WindowClass type, std::any data, int siblingIndex, UILayer layer, NavigationMode) {
    // Taken now: by the time the window is made, the click that asked for it has been handled.
    CoroutineUtil::StartCoroutine(ShowAsync(type, siblingIndex, layer, std::move(data), OpeningNow()));
}

engine::Routine FGUIManager::ShowAsync(WindowClass type, int siblingIndex, UILayer layer, std::any data,
                                       BaseFGUIWindow::Opening opening) {
    const Lifetime::Token manager = running.Watch();
    const auto ticket = showTicket;
    const ShowTurn turn(*this);
    const AfterTheCall afterTheCall;
    co_await afterTheCall;
    if (manager.expired()) co_return;
    const auto built = std::make_shared<Built>();
    const toolkit::Component* top = nullptr;
    if (const auto* registered = dynamic_cast<const BaseFGUIWindow*>(FindLiving(type.name))) {
        top = registered->Component();
    } else {
        co_await BuildForShow(type, built);
        if (manager.expired() || !built->window) co_return;
        top = built->top.get();
    }
    std::vector<std::shared_ptr<const engine::Texture>> textures;
    if (top != nullptr && top->Visible()) top->AddNeededTextures(textures);
    co_await PreparePictures(std::move(textures), manager);
    while (!manager.expired() && !turn.IsNext()) co_await engine::NextFrame();
    if (manager.expired()) co_return;
    // Looked up anew, because it may have been destroyed during the waits.
    IUIWindow* window = built->window ? RegisterFirst(type.name, std::move(built->window), std::move(built->top))
                                      : FindWindow(type.name);
    if (window != nullptr) Present(*window, layer, siblingIndex, std::move(data), opening);
}

engine::Routine FGUIManager::BuildForShow(WindowClass type, std::shared_ptr<Built> built) {
    auto window = Instantiate(type);
    if (!window) co_return;
    const Lifetime::Token manager = running.Watch();
    const std::string package(window->PackageName());
    co_await AddPackageOffThread(package);
    if (manager.expired()) co_return;
    if (!packageDic.contains(package)) co_return LogCreationFailure(*window);
    built->top = GetStage().Packages().Create(window->PackageName(), window->UIName());
    built->window = std::move(window);
}

engine::Routine FGUIManager::PreparePictures(std::vector<std::shared_ptr<const engine::Texture>> textures,
                                             Lifetime::Token manager) {
    std::ranges::sort(textures);
    textures.erase(std::ranges::unique(textures).begin(), textures.end());
    for (const auto& texture : textures) texture->Prepare();
    bool uploadedNow = UploadThoseAtHand(textures) > 0;
    for (int frame = 0; !textures.empty() && frame < kMostFramesForPictures; ++frame) {
        co_await engine::NextFrame();
        if (manager.expired()) co_return;
        uploadedNow = UploadThoseAtHand(textures) > 0;
    }
    // The window opens in the frame after the last upload, which then has nothing else to do.
    if (uploadedNow) co_await engine::NextFrame();
}

// Of two overlapping creations of one class, the first to finish stays. The other is dropped before its OnInitialize,
// which could hand its view to code that outlives it.
IUIWindow* FGUIManager::RegisterFirst(std::string_view name, std::unique_ptr<BaseFGUIWindow> window,
                                      std::unique_ptr<toolkit::Element> top) {
    if (IUIWindow* registered = FindLiving(name)) {
        LogUtil::LogWaring(fmt::format("连续调用的UI，类型名为{}", name));
        return registered;
    }
    auto finished = Finish(std::move(window), std::move(top));
    return finished ? &Register(name, std::move(finished)) : nullptr;
}

std::unique_ptr<BaseFGUIWindow> FGUIManager::Instantiate(WindowClass type) {
    std::unique_ptr<IUIWindow> created = type.create();
    if (dynamic_cast<BaseFGUIWindow*>(created.get()) == nullptr) {
        LogUtil::LogError(fmt::format("{}未继承BaseFGUIWindow", type.name));
        return nullptr;
    }
    return std::unique_ptr<BaseFGUIWindow>(static_cast<BaseFGUIWindow*>(created.release()));
}

std::unique_ptr<BaseFGUIWindow> FGUIManager::Prepare(WindowClass type) {
    auto window = Instantiate(type);
    if (window && !AddPackage(window->PackageName())) {
        LogCreationFailure(*window);
        return nullptr;
    }
    return window;
}

std::unique_ptr<IUIWindow> FGUIManager::CreateUIObject(WindowClass type) {
    auto window = Prepare(type);
    if (!window) return nullptr;
    auto top = GetStage().Packages().Create(window->PackageName(), window->UIName());
    return Finish(std::move(window), std::move(top));
}

}  // namespace tessaly
