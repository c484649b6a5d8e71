/*
 * Shows and closes canvas windows, and records the opposite of each navigation step so that it can
 * be undone. A show finds or makes the window, places it in its layer, hands it its data and then
 * opens it. Back takes the newest record and runs it in the mode None, so that undoing is not
 * recorded in turn. The history and the table of animations both refer to windows by plain
 * pointer, so Forget has to clear a window out of both.
 */
#include "ui/canvas/base_ui_manager.h"

#include <any>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/app.h"
#include "framework/pools/object_pool.h"
#include "framework/pools/object_pool_manager.h"
#include "ui/ui_manager.h"
#include "ui/ui_window.h"

namespace tessaly {

void BaseUIManager::Initialize() {
    uiRoot.Initialize();
    objectPoolManager = App::GetSystem<IObjectPoolManager>();
    if (objectPoolManager) objectPoolManager->CreateObjectPool<ObjectPool<NavigationData>>();
}

void BaseUIManager::ShowWindow(WindowClass type, std::any data, int siblingIndex, UILayer layer, NavigationMode mode) {
    IUIWindow* ui = GetOrCreate(type);
    if (ui == nullptr) return;
    uiRoot.AddToLayer(layer, *ui);
    ShowInternal(*ui, siblingIndex, layer, mode, data);
}

void BaseUIManager::ShowInternal(IUIWindow& ui, int siblingIndex, UILayer layer, NavigationMode mode,
                                 const std::any& data) {
    ui.SetSiblingIndex(siblingIndex);
    // Data and layer are set before Show, so the window can already read them as it opens.
    ui.SetUntypedData(data);
    ui.SetLayer(layer);
    ui.Show();
    if (auto* animation = dynamic_cast<IUIAnimation*>(&ui)) {
        animation->ShowAnimation(BeginAnimation(ui).Guard([&ui] { ui.Lock(false); }));
    }
    if (mode == NavigationMode::Navigation) Push(ui, UICommand::Close, layer, data);
}

void BaseUIManager::CloseWindow(std::string_view name, NavigationMode mode) {
    if (IUIWindow* ui = FindWindow(name)) CloseInternal(*ui, mode);
}

void BaseUIManager::CloseInternal(IUIWindow& ui, NavigationMode mode) {
    if (auto* animation = dynamic_cast<IUIAnimation*>(&ui)) {
        // The window stays open until the animation ends. If it is shown again before that,
        // BeginAnimation renews the lifetime and this pending close is dropped.
        animation->CloseAnimation(BeginAnimation(ui).Guard([&ui] {
            ui.Lock(false);
            ui.Close();
        }));
    } else {
        ui.Close();
    }
    // Read after Close, so a window has to keep its layer and data past it. With an animation the
    // step is recorded as the closing starts.
    if (mode == NavigationMode::Navigation) Push(ui, UICommand::Open, ui.Layer(), ui.UntypedData());
}

const Lifetime& BaseUIManager::BeginAnimation(IUIWindow& ui) {
    ui.Lock(true);
    // The first animation of a window creates its entry. The reference stays valid while other
    // windows are added, as std::map does not move its elements.
    Lifetime& animation = animations[&ui];
    animation.Renew();
    return animation;
}

void BaseUIManager::Push(IUIWindow& ui, UICommand command, UILayer layer, const std::any& data) {
    // Its own Show or Close may have had it destroyed.
    if (!IsOpenByPredicate([&](IUIWindow& window) { return &window == &ui; })) return;
    auto record = objectPoolManager ? objectPoolManager->Get<NavigationData>() : nullptr;
    if (!record) record = std::make_unique<NavigationData>();
    record->UI = &ui;
    record->Command = command;
    record->Layer = layer;
    record->Data = data;
    navigationDatas.push_back(std::move(record));
}

// After a show and a close of one window in the mode Navigation, the history holds Close, then
// Open. The first Back opens the window again, and the second closes it.
void BaseUIManager::Back() {
    if (navigationDatas.empty()) return;
    auto record = std::move(navigationDatas.back());
    // The record leaves the history before it runs, because the window may be destroyed on the way
    // and Forget then erases its records.
    navigationDatas.pop_back();
    if (record->Command == UICommand::Close) {
        CloseInternal(*record->UI, NavigationMode::None);
    } else {
        ShowInternal(*record->UI, kOnTop, record->Layer, NavigationMode::None, record->Data);
    }
    if (objectPoolManager) objectPoolManager->Recycle<NavigationData>(std::move(record));
}

void BaseUIManager::Forget(IUIWindow& window) {
    animations.erase(&window);
    std::erase_if(navigationDatas, [&](const auto& record) { return record->UI == &window; });
}

}  // namespace tessaly
