/*
 * Shows animated content inside an element. Tick updates the content and decides whether to ask
 * for a redraw; Draw puts it at its origin, dimmed on a grey canvas.
 */
#include "platform/toolkit/animation_loader.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "platform/engine/clock.h"
#include "platform/engine/painter.h"
#include "platform/toolkit/element.h"

namespace tessaly::toolkit {

void AnimationLoader::SetContent(std::shared_ptr<AnimatedContent> value, std::optional<Vec2> origin) {
    Change(content, value);
    Change(contentOrigin, origin);
    if (content) StartTicking();
}

void AnimationLoader::Draw(const Canvas& canvas) const {
    static constexpr Color kDimmed{0.6F, 0.6F, 0.6F, 1};
    if (!content) return;
    if (canvas.grey) canvas.painter.Tint(kDimmed);
    canvas.painter.Translate(ContentOrigin());
    content->Draw(canvas.painter);
}

void AnimationLoader::Tick(float seconds) {
    // Update may replace the content or destroy this loader, so `running` keeps the content alive
    // and `self` is tested before a member is touched again.
    const Ref<AnimationLoader> self = this;
    const auto running = content;
    if (!running || !running->Update(seconds) || !self) return;
    if (!running->Loops()) return Invalidate();
    if (const float rate = running->LoopRate(); rate > 0) {
        // At a rate of 10, game time 2.37 is step 23, and no later frame asks again until 2.4.
        const auto step = static_cast<std::int64_t>(std::floor(engine::Time().GameTime() * rate));
        if (step == std::exchange(drawnStep, step)) return;
    }
    InvalidateSoon();
}

}  // namespace tessaly::toolkit
