/*
 * Builds the stage with its layers, opens windows on them and keeps track of the current scene.
 * Initialize() must come first, since the stage and layer getters throw without it. ShowWindow()
 * finds or creates the window and hands it to Present(), which sends a scene to the bottom layer
 * in place of the previous one and any other window to the layer asked for. Both ways end in
 * ShowInternal(), which prepares the window before showing it.
 */
#include "ui/base_fgui_manager.h"

#include <fmt/core.h>

#include <any>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/core/app.h"
#include "framework/data/app_setting.h"
#include "platform/engine/geometry.h"
#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"
#include "platform/toolkit/pointer.h"
#include "platform/toolkit/stage.h"
#include "ui/base_fgui_window.h"
#include "ui/ui_manager.h"
#include "ui/ui_window.h"
#include "ui/window_owner.h"

namespace tessaly {
namespace {

struct DesignResolution {
    engine::Vec2 size{720, 1280};
    toolkit::MatchMode mode = toolkit::MatchMode::Width;
};

// The three settings count only together.
DesignResolution ReadDesignResolution() {
    const auto* settings = App::GetSystem<AppSetting>();
    SettingField width;
    SettingField height;
    SettingField match;
    // One missing setting drops the other two: a width and height without a match mode still give
    // 720 by 1280, matched by width.
    if (settings == nullptr || !settings->TryGetSetting("UIWidth", width) ||
        !settings->TryGetSetting("UIHeight", height) || !settings->TryGetSetting("UIMatchWidthOrHeight", match)) {
        return {};
    }
    return {{static_cast<float>(width.IntValue), static_cast<float>(height.IntValue)},
            static_cast<toolkit::MatchMode>(match.IntValue)};
}

}  // namespace

BaseFGUIManager::BaseFGUIManager() = default;

BaseFGUIManager::~BaseFGUIManager() {
    // Done in the body, while the stage, the tweens and `fguiScene` still exist; members are
    // destroyed only after it.
    DeleteWindows();
}

void BaseFGUIManager::Initialize() {
    // A second call keeps the stage but adds a new set of layers to its root.
    if (!stage) stage = std::make_unique<toolkit::Stage>();
    const DesignResolution design = ReadDesignResolution();
    stage->SetDesignResolution(design.size, design.mode);
    InitializeUILayer();
}

void BaseFGUIManager::InitializeUILayer() {
    for (std::size_t i = 0; i < uiLayers.size(); ++i) {
        toolkit::Component& layer = gRoot().AddChild(std::make_unique<toolkit::Component>());
        layer.SetName(kUILayerNames.at(i));
        layer.MakeFullScreen();
        // The root owns the layer, and this is only a pointer to it. The index is the numeric
        // value of UILayer, by which GetLayer() looks it up.
        uiLayers[i] = &layer;
    }
}

void BaseFGUIManager::Update(float deltaTime) {
    WindowOwner::Update(deltaTime);
    tweens.Update(deltaTime);
}

void BaseFGUIManager::Terminate() {
    // Tweens end before the elements that they may be moving are disposed of.
    tweens.KillAll();
    fguiScene = nullptr;
    // Without a stage gRoot() would throw, so terminating before Initialize() has to skip this.
    if (stage) gRoot().DisposeChildren();
}

toolkit::Stage& BaseFGUIManager::GetStage() const {
    if (!stage) throw std::logic_error("the window manager is not initialized");
    return *stage;
}

toolkit::Component& BaseFGUIManager::gRoot() const {
    return GetStage().Root();
}

toolkit::Component& BaseFGUIManager::GetLayer(UILayer layer) const {
    const auto index = static_cast<std::size_t>(layer);
    // A negative layer turns into a huge unsigned index and fails the range test. The null test
    // catches a call made before the layers are built.
    if (index >= uiLayers.size() || !uiLayers[index]) {
        throw std::out_of_range(fmt::format("there is no UI layer {}", static_cast<int>(layer)));
    }
    return *uiLayers[index];
}

engine::Vec2 BaseFGUIManager::Resolution() const {
    return gRoot().Size();
}

std::vector<BaseFGUIManager::OpenWindow> BaseFGUIManager::OpenWindows() const {
    // Few of the windows are open at a time, so each container is looked for among those alone.
    std::vector<std::pair<const toolkit::Element*, OpenWindow>> unordered;
    for (const auto& [name, window] : Registered()) {
        // The cast gives null for an empty entry as well as for a window of another class, and
        // both are left out.
        const auto* built = dynamic_cast<const BaseFGUIWindow*>(window.get());
        if (built && built->IsOpen()) unordered.push_back({built->GetContainer(), {name, built->Component()}});
    }
    std::vector<OpenWindow> open;
    // Walking the layers by index and their children as drawn sets the order: a window in layer 0
    // comes before one in layer 2, whichever was registered first. A container that is not a
    // direct child of a layer is not listed.
    for (const auto& layer : uiLayers) {
        if (!layer) continue;
        for (const toolkit::Element* container : layer->ChildrenAsDrawn()) {
            for (const auto& [held, window] : unordered) {
                if (held == container) open.push_back(window);
            }
        }
    }
    return open;
}

void BaseFGUIManager::ShowWindow(WindowClass type, std::any data, int siblingIndex, UILayer layer, NavigationMode) {
    // Read before the window is created or shown, so it tells what was going on at the moment of
    // the call.
    const BaseFGUIWindow::Opening opening = OpeningNow();
    if (IUIWindow* window = GetOrCreate(type)) Present(*window, layer, siblingIndex, std::move(data), opening);
}

BaseFGUIWindow::Opening BaseFGUIManager::OpeningNow() {
    return toolkit::Pointer::IsHandlingChoice() ? BaseFGUIWindow::Opening::ByPlayer : BaseFGUIWindow::Opening::ByItself;
}

void BaseFGUIManager::Present(IUIWindow& ui, UILayer layer, int siblingIndex, std::any data,
                              BaseFGUIWindow::Opening opening) {
    // A scene ignores the requested layer and opening: it goes to Bottom and counts as opened by
    // itself.
    if (dynamic_cast<BaseFGUIScene*>(&ui) != nullptr) return ShowSceneInternal(ui, siblingIndex, std::move(data));
    ShowInternal(ui, layer, siblingIndex, std::move(data), opening);
}

void BaseFGUIManager::ShowSceneInternal(IUIWindow& ui, int siblingIndex, std::any data) {
    if (fguiScene != nullptr) fguiScene->Close();
    // Set after Close(), so that a Forget() during the closing cannot clear the new scene. Showing
    // the current scene again closes and reopens it.
    fguiScene = &ui;
    ShowInternal(ui, UILayer::Bottom, siblingIndex, std::move(data), BaseFGUIWindow::Opening::ByItself);
}

void BaseFGUIManager::ShowInternal(IUIWindow& ui, UILayer layer, int siblingIndex, std::any data,
                                   BaseFGUIWindow::Opening opening) {
    // Looked up first, so that a bad layer throws before the window has been changed.
    toolkit::Component& layerComponent = GetLayer(layer);
    if (auto* window = dynamic_cast<BaseFGUIWindow*>(&ui)) {
        window->MoveInto(layerComponent);
        window->SetOpening(opening);
    }
    // Layer, data and sibling index are in place before Show(), so the window can use them as it
    // opens.
    ui.SetLayer(layer);
    ui.SetUntypedData(std::move(data));
    ui.SetSiblingIndex(siblingIndex);
    ui.Show();
    // Only windows that implement IUIAnimation have an opening animation, and it starts once they
    // are shown.
    if (auto* animation = dynamic_cast<IUIAnimation*>(&ui)) animation->ShowAnimation({});
}

void BaseFGUIManager::CloseWindow(std::string_view name, NavigationMode) {
    // An unknown name or a window that is already closed is ignored.
    if (IUIWindow* window = FindWindow(name); window != nullptr && window->IsOpen()) window->Close();
}

void BaseFGUIManager::Forget(IUIWindow& window) {
    // Without this, the next scene to be shown would call Close() through a pointer to a window
    // that is gone.
    if (fguiScene == &window) fguiScene = nullptr;
}

}  // namespace tessaly
