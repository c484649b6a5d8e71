#pragma once

#include <any>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/async_operation.h"
#include "platform/base/lifetime.h"
#include "platform/engine/routine.h"
#include "platform/toolkit/element.h"
#include "ui/base_fgui_manager.h"
#include "ui/ui_manager.h"
#include "ui/ui_window.h"

namespace tessaly {

class BaseFGUIWindow;

namespace engine {
class Bundle;
}
namespace http {
class Client;
}

// One creation of a window, for a routine to wait on. After a failure it is done and has no window.
template <class T>
class UICreateRequest final : public Completion<T*> {
public:
    [[nodiscard]] T* Asset() const { return this->Get(); }
    void SetAsset(T* asset) { this->Complete(asset); }
};

// The game's window manager. It builds windows from UI packages, which it loads out of their bundles on first need.
//
// A show never completes inside the call: a window that exists opens when the routines next run, and a new one a frame
// later. So a hook may show any window, its own too. A window that cannot be built is logged, and tried again next
// time.
class FGUIManager final : public BaseFGUIManager {
public:
    FGUIManager();
    ~FGUIManager() override;

    [[nodiscard]] std::string_view Name() const override { return "FGUIManager"; }
    [[nodiscard]] int Priority() const override { return 10; }
    void Initialize() override;
    void Update(float deltaTime) override;
    void Terminate() override;

    void ShowWindow(WindowClass type, std::any data, int siblingIndex, UILayer layer, NavigationMode mode) override;

    // Whether a window has been asked for and has not opened yet.
    [[nodiscard]] bool IsShowPending() const { return showTicket.use_count() > 1; }

    // Loads and binds the package and those it depends on. True when the package itself is loaded in the end.
    bool AddPackage(std::string_view packageName);
    // An empty name is ignored.
    void PreloadPackage(std::string_view packageName);
    void PreloadPackage(const std::vector<std::string>& packageNames);
    // The same over several frames, except that it stops at the first dependency that fails.
    engine::Routine AddPackageAsync(std::string packageName);
    engine::Routine PreloadPackageAsync(std::vector<std::string> packageNames);
    // False when it was not loaded. What was built from it stays usable.
    bool RemovePackage(std::string_view packageName);
    void RemoveAllPackage();

private:
    using Created = std::function<void(IUIWindow*)>;

    engine::Routine ShowAsync(WindowClass type, int siblingIndex, UILayer layer, std::any data,
                              BaseFGUIWindow::Opening opening);
    [[nodiscard]] std::shared_ptr<UICreateRequest<IUIWindow>> GetOrCreatorUIWindow(WindowClass type);
    [[nodiscard]] std::unique_ptr<IUIWindow> CreateUIObject(WindowClass type) override;
    // Calls back with the registered window of that class, or with null.
    void CreateUIObjectAsync(WindowClass type, Created createUIObjectCallback);
    // A window without components, whose package is loaded; or null after a logged error.
    [[nodiscard]] std::unique_ptr<BaseFGUIWindow> Prepare(WindowClass type);
    IUIWindow* RegisterFirst(std::string_view name, std::unique_ptr<BaseFGUIWindow> window,
                             std::unique_ptr<toolkit::Element> top);

    // The dependencies of the package that it has added, bound and registered; null when it could not.
    const std::vector<std::string>* AddFromBundles(std::string_view packageName,
                                                   const std::shared_ptr<engine::Bundle>& description,
                                                   const std::shared_ptr<engine::Bundle>& resources);

    std::set<std::string, std::less<>> packageDic;                // The packages that are loaded and bound.
    std::unique_ptr<http::Client> pictureClient;                  // Fetches the pictures that loaders name by URL.
    std::shared_ptr<bool> showTicket = std::make_shared<bool>();  // Each pending show holds a copy.
    Lifetime running;
};

}  // namespace tessaly
