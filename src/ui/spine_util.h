#pragma once

#include <string_view>

#include "platform/toolkit/animation_loader.h"
#include "ui/ui_spine_container.h"

namespace tessaly {

namespace SpineUtil {

// Starts loading the template into the loader's container, which is made on first use and lives as long as the loader.
// Null only for a null loader. See UISpineContainer::Initialize.
UISpineContainer* CreateSpine(toolkit::AnimationLoader* loader, std::string_view abName, std::string_view resPath,
                              bool sync = false, int warpWidth = 0, int warpHeight = 0, bool cloneMat = false);

// Null unless the loader has a container that has loaded.
[[nodiscard]] UISpineContainer* GetUISpineContainer(toolkit::AnimationLoader* loader);

// Disposes of the loader's container, if it has one.
void DestroySpine(toolkit::AnimationLoader* loader);

}  // namespace SpineUtil

namespace WindowUtil {

// Loops the light that sweeps over a button, stretched to the loader's size. It loads nothing, whatever the
// flags: create SpineAnimationDefine::FX_BUTTON_LIGHT in the loader first, synchronously.
void AddButtonLight(toolkit::AnimationLoader* loader, bool sync = false, bool clone = false);
void RemoveButtonLight(toolkit::AnimationLoader* loader);

}  // namespace WindowUtil
}  // namespace tessaly
