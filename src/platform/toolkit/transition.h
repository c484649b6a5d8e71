#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace tessaly::toolkit {

class Component;

namespace layout {
struct Track;
struct Transition;
}  // namespace layout

// A keyframed animation of a component and its children. It lies over their own position, scale and rotation and
// leaves those as they are. It runs on the scaled frame time, whether or not it can be seen.
class Transition {
public:
    using Callback = std::function<void()>;
    static constexpr int kForever = -1;

    Transition(Component& component, const layout::Transition& timeline);

    [[nodiscard]] const std::string& Name() const;
    [[nodiscard]] float Duration() const { return duration; }
    [[nodiscard]] bool Playing() const { return playing; }
    // Of one that plays by itself when its component is shown and ends: the seconds until it ends, or 0.
    [[nodiscard]] float OpeningTimeLeft() const;

    // Starts from the beginning, also when it is playing. `onComplete` runs in a later frame, after the last round;
    // it does not run when the transition is stopped or started anew first.
    void Play(Callback onComplete = {}) { Play(1, std::move(onComplete)); }
    void Play(int times, Callback onComplete = {});
    void PlayLoop() { Play(kForever); }
    // Puts everything back as the layout has it.
    void Stop();

private:
    friend class Component;

    // Answers the callback that is due, for the caller to run.
    [[nodiscard]] Callback Advance(float seconds);
    void OnShownChanged(bool shown);
    void Show(const layout::Track& track, std::optional<float> value);
    void ShowTime();

    Component& owner;
    const layout::Transition& description;
    float duration = 0;
    float time = 0;
    std::int64_t shownStep = -1;  // Of a loop with a rate, the step of the game's clock whose pose it shows.
    int roundsLeft = 0;
    bool playing = false;
    bool posed = false;
    Callback completion;
};

}  // namespace tessaly::toolkit
