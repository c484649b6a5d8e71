#pragma once

#include "platform/toolkit/component.h"
#include "platform/toolkit/element.h"

namespace tessaly::toolkit {

// A component that catches touches, and shrinks and darkens while it is pressed. Only its picture shrinks: its
// touch area and its coordinates stay.
class Button : public Component {
public:
    Button() { SetOpaque(true); }

    // 1 turns the feedback off.
    void SetPressScale(float value) { pressScale = value; }

protected:
    void Draw(const Canvas& canvas) const override;
    void OnPressed(bool down) override;
    void Tick(float seconds) override;
    [[nodiscard]] bool WantsTicks() const override;

private:
    float pressScale = 0.95F;
    bool pressed = false;
    float depth = 0;  // 1 while pressed; it sinks to 0 afterwards
};

}  // namespace tessaly::toolkit
