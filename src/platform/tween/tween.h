#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/lifetime.h"
#include "platform/tween/step.h"

namespace tessaly::tween {

class Timeline;

// A handle on a timeline of steps and callbacks: a single tween, or a sequence. Build it in the frame in which it was
// started; it first moves in the runner's next update. The handle may be copied, dropped or kept for ever: once the
// tween has ended, every operation does nothing.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;

    // After everything so far.
    Tween Append(Step step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;

    // Together with what was appended last.
    Tween Join(Step step) const;

    // At a time counted from the end of the delay.
    Tween Insert(float time, Step step) const;
    Tween InsertCallback(float time, Callback callback) const;

    Tween SetDelay(float seconds) const;

    // Runs after the last step has set its end value; never when the tween is killed or loses its owner or a target.
    Tween OnComplete(Callback callback) const;

    // Leaves the values where they are. Safe from within the tween's own callbacks.
    void Kill() const;

    [[nodiscard]] bool IsActive() const;

private:
    friend class Runner;
    explicit Tween(const std::shared_ptr<Timeline>& timeline);

    [[nodiscard]] Timeline* Find() const;

    std::weak_ptr<Timeline> timeline;
    std::uint64_t round = 0;
};

// Advances tweens, in the order in which they were started. Timelines are reused, so that starting one allocates
// nothing once warm, as long as each callback captures no more than two pointers.
class Runner {
public:
    Runner();
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // An empty sequence. With an owner, it is killed when the owner ends or is renewed.
    Tween Sequence();
    Tween Sequence(const Lifetime& owner);

    Tween Start(Step step) { return Sequence().Append(std::move(step)); }
    Tween Start(const Lifetime& owner, Step step) { return Sequence(owner).Append(std::move(step)); }

    // Kills every tween that has a step on `object`.
    void KillOf(const void* object);
    void KillAll();

    // A tween whose callback throws is logged and killed, and the others go on.
    void Update(float deltaTime);

    [[nodiscard]] int ActiveCount() const;

private:
    std::vector<std::shared_ptr<Timeline>> running;
    std::vector<std::shared_ptr<Timeline>> spare;
};

}  // namespace tessaly::tween
