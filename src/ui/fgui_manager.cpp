#include "ui/fgui_manager.h"

#include <fmt/core.h>

#include <any>
#include <chrono>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/core/log_util.h"
#include "framework/timers/coroutine_util.h"
#include "platform/engine/routine.h"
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

}  // namespace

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
    const auto request = GetOrCreatorUIWindow(type);
    const AfterTheCall afterTheCall;
    co_await afterTheCall;
    co_await request;
    if (manager.expired() || request->Asset() == nullptr) co_return;
    // Looked up anew, because it may have been destroyed during the wait.
    if (IUIWindow* window = FindWindow(type.name)) Present(*window, layer, siblingIndex, std::move(data), opening);
}

std::shared_ptr<UICreateRequest<IUIWindow>> FGUIManager::GetOrCreatorUIWindow(WindowClass type) {
    auto request = std::make_shared<UICreateRequest<IUIWindow>>();
    if (IUIWindow* registered = FindLiving(type.name)) {
        request->SetAsset(registered);
        return request;
    }
    CreateUIObjectAsync(type, [request](IUIWindow* window) { request->SetAsset(window); });
    return request;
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

std::unique_ptr<BaseFGUIWindow> FGUIManager::Prepare(WindowClass type) {
    std::unique_ptr<IUIWindow> created = type.create();
    auto* window = dynamic_cast<BaseFGUIWindow*>(created.get());
    if (window == nullptr) {
        LogUtil::LogError(fmt::format("{}未继承BaseFGUIWindow", type.name));
        return nullptr;
    }
    if (!AddPackage(window->PackageName())) {
        LogCreationFailure(*window);
        return nullptr;
    }
    return std::unique_ptr<BaseFGUIWindow>(static_cast<BaseFGUIWindow*>(created.release()));
}

std::unique_ptr<IUIWindow> FGUIManager::CreateUIObject(WindowClass type) {
    auto window = Prepare(type);
    if (!window) return nullptr;
    auto top = GetStage().Packages().Create(window->PackageName(), window->UIName());
    return Finish(std::move(window), std::move(top));
}

void FGUIManager::CreateUIObjectAsync(WindowClass type, Created createUIObjectCallback) {
    // Shared, because the toolkit's callback must be copyable.
    const auto window = std::make_shared<std::unique_ptr<BaseFGUIWindow>>(Prepare(type));
    if (!*window) return createUIObjectCallback(nullptr);
    GetStage().Packages().CreateAsync(std::string((*window)->PackageName()), std::string((*window)->UIName()),
                                      running.Guard([this, type, window, done = std::move(createUIObjectCallback)](
                                                        std::unique_ptr<toolkit::Component> top) {
                                          done(RegisterFirst(type.name, std::move(*window), std::move(top)));
                                      }));
}

}  // namespace tessaly
