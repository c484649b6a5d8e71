#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/toolkit/element.h"

namespace tessaly::toolkit {

// Something that moves by itself inside an AnimationLoader, such as a skeleton or a particle trail.
class AnimatedContent {
public:
    virtual ~AnimatedContent() = default;

    // Called once a frame, also while the loader is hidden. Answers whether the picture changed. It may run callbacks
    // that replace this content or destroy the loader: the content lives until the call has returned.
    virtual bool Update(float seconds) = 0;
    // A content that plays one animation over and over, as a decoration does, is drawn at a decoration's rate.
    [[nodiscard]] virtual bool Loops() const { return false; }
    // Of a loop that may move in steps: how many times a second it asks to be drawn, on the game's clock, so that it
    // changes in the same frames as the loops and soft lights of that rate. None asks in every frame.
    [[nodiscard]] virtual float LoopRate() const { return 0; }
    // The painter's origin is the content's; y points down.
    virtual void Draw(engine::Painter& painter) = 0;
};

// Gives animated content a place in the interface, with the loader's transform, colour and alpha. It does not clip.
class AnimationLoader : public Element {
public:
    // In place of what it showed before. The content's origin lies at `origin`, or else on the loader's pivot. The
    // caller may keep a share of the content, to reuse it.
    void SetContent(std::shared_ptr<AnimatedContent> value, std::optional<Vec2> origin = std::nullopt);
    void ClearContent() { SetContent(nullptr); }
    [[nodiscard]] AnimatedContent* GetContent() const { return content.get(); }
    // Where the content's origin is, in local coordinates.
    [[nodiscard]] Vec2 ContentOrigin() const { return contentOrigin.value_or(Pivot() * Size()); }

protected:
    void Draw(const Canvas& canvas) const override;
    void Tick(float seconds) override;
    [[nodiscard]] bool WantsTicks() const override { return content != nullptr; }

private:
    std::shared_ptr<AnimatedContent> content;
    std::optional<Vec2> contentOrigin;
    std::int64_t drawnStep = -1;  // Of a loop with a rate, the step of the game's clock in which it last asked.
};

}  // namespace tessaly::toolkit
