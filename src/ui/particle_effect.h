#pragma once

#include <memory>
#include <string_view>

#include "platform/toolkit/animation_loader.h"
#include "platform/toolkit/element.h"

namespace tessaly {

// A self-playing effect, such as a trail, that moves from loader to loader without being made anew.
class ParticleEffect {
public:
    // An effect whose template cannot be loaded is logged, and shows nothing.
    ParticleEffect(std::string_view abName, std::string_view resPath);
    ~ParticleEffect() { Detach(); }
    ParticleEffect(const ParticleEffect&) = delete;
    ParticleEffect& operator=(const ParticleEffect&) = delete;

    // Starts it afresh on the loader's pivot, in place of the loader's content. Allocates nothing.
    void AttachTo(toolkit::AnimationLoader* loader);
    void Detach();

private:
    class Content;

    std::shared_ptr<Content> content;
    toolkit::Ref<toolkit::AnimationLoader> host;
};

}  // namespace tessaly
