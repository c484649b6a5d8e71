#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/skeleton/skeleton_data.h"

namespace tessaly::skeleton {

// One playing of an animation. It looks into the skeleton's data.
struct TrackEntry {
    const Animation* animation = nullptr;
    bool loop = false;

    [[nodiscard]] const std::string& AnimationName() const { return animation->name; }
};

// What happened while a track advanced: an event of the animation, or, without one, the end of a run.
struct Notification {
    TrackEntry entry;
    const Event* event = nullptr;
};

// The animation that plays, and those that wait their turn. It keeps time only, and calls nobody.
class Track {
public:
    // Replaces the current animation and drops the queue.
    void Set(TrackEntry entry);
    // Starts when everything before it has ended; after a looping animation, at the end of the present run.
    void Add(TrackEntry entry);

    // Appends what happened, in order of time. A loop completes at the end of every run.
    void Advance(float deltaTime, std::vector<Notification>& happened);

    // Null while nothing has been set.
    [[nodiscard]] const TrackEntry* Current() const { return current.animation ? &current : nullptr; }
    // The time within the present run.
    [[nodiscard]] float Time() const { return time; }
    // Whether the current animation plays over and over, with nothing waiting after it.
    [[nodiscard]] bool Repeats() const { return Current() != nullptr && current.loop && queue.empty(); }
    // Whether the current animation has run to its end at least once.
    [[nodiscard]] bool IsComplete() const { return completed; }

private:
    void Begin(TrackEntry entry);

    TrackEntry current;
    std::vector<TrackEntry> queue;
    float time = 0;
    std::size_t nextEvent = 0;
    bool completed = false;
    bool resting = false;
};

}  // namespace tessaly::skeleton
