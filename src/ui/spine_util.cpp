/*
 * Puts skeleton animations into loaders and finds them again through the loader's content, so no
 * list of them is kept here. CreateSpine installs or reuses a container, GetUISpineContainer hands
 * it out once it is ready, and DestroySpine disposes of it. The button light functions are built
 * on these.
 */
#include "ui/spine_util.h"

#include <memory>
#include <string_view>

#include "framework/core/log_util.h"
#include "platform/engine/geometry.h"
#include "ui/bindings/fui_effectContainer.h"
#include "ui/ui_spine_container.h"

namespace tessaly {
namespace {

// The size of the button for which the light is drawn.
constexpr engine::Vec2 kButtonLightSize{310, 118};

// Null for a null loader, for an empty one and for one that shows another kind of content.
UISpineContainer* ContainerOf(const toolkit::AnimationLoader* loader) {
    return loader != nullptr ? dynamic_cast<UISpineContainer*>(loader->GetContent()) : nullptr;
}

}  // namespace

UISpineContainer* SpineUtil::CreateSpine(toolkit::AnimationLoader* loader, std::string_view abName,
                                         std::string_view resPath, bool sync, int warpWidth, int warpHeight,
                                         bool cloneMat) {
    if (loader == nullptr) {
        LogUtil::LogError("SpineUtil: the 3D loader is null");
        return nullptr;
    }
    // Inside an effect container the loader takes over its parent's pivot. This comes before
    // Initialize, which is given the loader.
    if (const auto* holder = dynamic_cast<fui_effectContainer*>(loader->Parent())) loader->SetPivot(holder->Pivot());
    // The container places its skeleton itself, measured from the loader's corner.
    if (ContainerOf(loader) == nullptr) loader->SetContent(std::make_shared<UISpineContainer>(), engine::Vec2{});
    UISpineContainer* container = ContainerOf(loader);
    container->Initialize(loader, abName, resPath, sync, warpWidth, warpHeight, cloneMat);
    return container;
}

UISpineContainer* SpineUtil::GetUISpineContainer(toolkit::AnimationLoader* loader) {
    UISpineContainer* container = ContainerOf(loader);
    // Null until the container reports that its initialization is complete, so callers must expect
    // null after CreateSpine too.
    return container != nullptr && container->InitializeCompleted() ? container : nullptr;
}

void SpineUtil::DestroySpine(toolkit::AnimationLoader* loader) {
    if (UISpineContainer* container = ContainerOf(loader)) container->Dispose();
}

void WindowUtil::AddButtonLight(toolkit::AnimationLoader* loader, bool /*sync*/, bool /*clone*/) {
    UISpineContainer* container = SpineUtil::GetUISpineContainer(loader);
    if (container == nullptr) return;
    container->PlaySpine("idle", true);
    // Stretches the light to the loader's size, each axis on its own: a loader of 620 by 59 gives
    // a scale of 2 and 0.5.
    loader->SetScale({loader->Width() / kButtonLightSize.x, loader->Height() / kButtonLightSize.y});
}

void WindowUtil::RemoveButtonLight(toolkit::AnimationLoader* loader) {
    SpineUtil::DestroySpine(loader);
}

}  // namespace tessaly
