/*
 * Builds the framework's systems and hands them to the kernel in a single call, which passes their
 * ownership along. The type list in GetSystems decides both which systems exist and their order.
 */
#include "app/default_bootstrap.h"

#include <memory>
#include <vector>

#include "framework/assets/asset_manager.h"
#include "framework/audio/pooled_audio_manager.h"
#include "framework/core/app.h"
#include "framework/core/system.h"
#include "framework/data/app_setting.h"
#include "framework/data/data_manager.h"
#include "framework/download/downloader.h"
#include "framework/events/event_manager.h"
#include "framework/pools/object_pool_manager.h"
#include "framework/process/process_manager.h"
#include "ui/fgui_manager.h"

namespace tessaly {
namespace {

template <class... Systems>
std::vector<std::unique_ptr<ISystem>> OneOfEach() {
    // Filled by pushing, since an initializer list would have to copy the unique pointers. The
    // comma fold runs from left to right, so the vector keeps the order of the type list.
    std::vector<std::unique_ptr<ISystem>> systems;
    (systems.push_back(std::make_unique<Systems>()), ...);
    return systems;
}

}  // namespace

void DefaultBootstrap::InitializeModule() {
    App::RegisterSystems(GetSystems());
}

std::vector<std::unique_ptr<ISystem>> DefaultBootstrap::GetSystems() {
    return OneOfEach<AppSetting, ObjectPoolManager, AssetManager, EventManager, AudioManager, ProcessManager,
                     DataManager, Downloader, FGUIManager>();
}

}  // namespace tessaly
