#pragma once

#include <string_view>

#include "platform/base/lifetime.h"
#include "platform/toolkit/animation_loader.h"
#include "ui/particle_effect.h"

namespace tessaly {

class UISpineContainer;
class fui_effectContainer;

// Loads a template of the game's animation bundle into a holder, at once. The holder owns the animation.
[[nodiscard]] UISpineContainer& CreateGameEffect(fui_effectContainer& holder, std::string_view resPath);

// The trail behind a flying tile. Pooled.
class MoveTrailItem {
public:
    MoveTrailItem();

    void SetTarget(toolkit::AnimationLoader& loader) { particleSystem.AttachTo(&loader); }
    void Reset() { particleSystem.Detach(); }

private:
    ParticleEffect particleSystem;
};

// The praise for clears in quick succession.
class ComboEffect {
public:
    explicit ComboEffect(fui_effectContainer& effectHolder);

    // Counts one clear. From the second on it shows and plays a word, a bigger one each time.
    void Play();
    void Reset();

private:
    fui_effectContainer& holder;
    UISpineContainer& comboSpine;
    int combeCount = 0;
    Lifetime combeTimer;
};

}  // namespace tessaly
