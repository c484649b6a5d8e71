/*
 * Plays one skeleton effect that can be moved between loaders. The constructor loads the template
 * and builds the content once; AttachTo restarts that same content and hands it to a loader, and
 * Detach takes it back. Content is shared between the effect and the loader, and host remembers
 * which loader was last used.
 */
#include "ui/particle_effect.h"

#include <memory>
#include <string_view>
#include <utility>

#include "framework/assets/assets_manager.h"
#include "framework/core/app.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_template.h"
#include "platform/toolkit/animation_loader.h"

namespace tessaly {

class ParticleEffect::Content final : public toolkit::AnimatedContent {
public:
    explicit Content(std::shared_ptr<skeleton::SkeletonTemplate> source) : particles(std::move(source)) {}

    // The trail is cleared first, so that points left from the previous place are not drawn at the
    // new one.
    void Restart() {
        particles.ClearTrail();
        if (!particles.Data().autoplay.empty()) particles.Play(particles.Data().autoplay, true);
    }

    bool Update(float seconds) override { return particles.Advance(seconds); }
    void Draw(engine::Painter& painter) override { particles.Draw(painter); }

private:
    skeleton::Skeleton particles;
};

ParticleEffect::ParticleEffect(std::string_view abName, std::string_view resPath) {
    auto* assets = App::GetSystem<IAssetsManager>();
    auto source = assets != nullptr ? assets->Load<skeleton::SkeletonTemplate>(abName, resPath) : nullptr;
    if (source) content = std::make_shared<Content>(std::move(source));
}

// Detaches before the checks, so a null loader simply takes the effect off its present one.
void ParticleEffect::AttachTo(toolkit::AnimationLoader* loader) {
    Detach();
    if (!content || loader == nullptr) return;
    content->Restart();
    loader->SetContent(content);
    host = loader;
}

void ParticleEffect::Detach() {
    // Clears the loader only if it still shows this effect; content that something else has set
    // since then stays.
    if (host && host->GetContent() == content.get()) host->ClearContent();
    host = nullptr;
}

}  // namespace tessaly
