#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/lifetime.h"
#include "platform/engine/routine.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/package.h"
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

// The game's window manager. It builds windows from UI packages, which it loads out of their bundles on first need.
//
// A show never completes inside the call: a window that exists opens when the routines next run, at the earliest. So a
// hook may show any window, its own too. For a show, a package is read and parsed on a worker, and the pictures that
// the window will show are decoded on workers and uploaded before it opens, so that its first frame waits for none of
// them; one that cannot be decoded is left blank and the window opens all the same. Windows open in the order in
// which they were asked for. A window that cannot be built is logged, and tried again next time.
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
    // Holds a show's place in the order of shows, from its call to its end.
    class ShowTurn;
    // A window that a show builds, and registers only when it opens, so that no frame comes between its OnInitialize
    // and its first OnShow.
    struct Built {
        std::unique_ptr<BaseFGUIWindow> window;
        std::unique_ptr<toolkit::Component> top;
    };

    engine::Routine ShowAsync(WindowClass type, int siblingIndex, UILayer layer, std::any data,
                              BaseFGUIWindow::Opening opening);
    // Builds a window of that class, with its package loaded off the main thread. No window after a logged error.
    engine::Routine BuildForShow(WindowClass type, std::shared_ptr<Built> built);
    // Ends when the textures are decoded and uploaded, or could not be.
    static engine::Routine PreparePictures(std::vector<std::shared_ptr<const engine::Texture>> textures,
                                           Lifetime::Token manager);
    [[nodiscard]] std::unique_ptr<IUIWindow> CreateUIObject(WindowClass type) override;
    // A window without components, whose package is loaded; or null after a logged error.
    [[nodiscard]] std::unique_ptr<BaseFGUIWindow> Prepare(WindowClass type);
    // A window without components, or null after a logged error.
    [[nodiscard]] static std::unique_ptr<BaseFGUIWindow> Instantiate(WindowClass type);
    IUIWindow* RegisterFirst(std::string_view name, std::unique_ptr<BaseFGUIWindow> window,
                             std::unique_ptr<toolkit::Element> top);

    // The dependencies of the package that it has added, bound and registered; null when it could not.
    const std::vector<std::string>* AddFromBundles(std::string_view packageName,
                                                   const std::shared_ptr<engine::Bundle>& description,
                                                   const std::shared_ptr<engine::Bundle>& resources);
    const std::vector<std::string>* AddRead(std::string_view packageName,
                                            std::variant<toolkit::Package, std::string> read);
    // As AddPackageAsync, but the package's files are read and parsed on a worker.
    engine::Routine AddPackageOffThread(std::string packageName);

    std::set<std::string, std::less<>> packageDic;       // The packages that are loaded and bound.
    std::set<std::string, std::less<>> packagesReading;  // On a worker now.
    std::uint64_t showsAskedFor = 0;
    std::set<std::uint64_t> showsUnfinished;                      // Each show's number in the order of the calls.
    std::unique_ptr<http::Client> pictureClient;                  // Fetches the pictures that loaders name by URL.
    std::shared_ptr<bool> showTicket = std::make_shared<bool>();  // Each pending show holds a copy.
    Lifetime running;
};

}  // namespace tessaly
