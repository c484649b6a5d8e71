/*
 * Moves a track through its animations and records events and ends of runs in the order they
 * occur. Advance spends the given time run by run, and Begin resets the state for each new entry.
 */
#include "platform/skeleton/track.h"

#include <algorithm>
#include <vector>

#include "platform/skeleton/skeleton_data.h"

namespace tessaly::skeleton {
namespace {

// Thirty frames of a sixtieth make half a second, whatever the rounding. A shorter animation is a still pose.
constexpr float kTolerance = 1e-4f;

}  // namespace

void Track::Set(TrackEntry entry) {
    queue.clear();
    Begin(entry);
}

void Track::Add(TrackEntry entry) {
    if (Current() == nullptr || (resting && queue.empty())) return Begin(entry);
    queue.push_back(entry);
}

void Track::Begin(TrackEntry entry) {
    current = entry;
    time = 0;
    nextEvent = 0;
    completed = resting = false;
}

void Track::Advance(float deltaTime, std::vector<Notification>& happened) {
    // Time left over from a run goes into the next: 0.7 s on a loop of 0.5 s ends one run and
    // stands at 0.2 in the second.
    while (Current() != nullptr && !resting) {
        const Animation& animation = *current.animation;
        const float step = std::min(deltaTime, animation.duration - time);
        time += step;
        deltaTime -= step;
        for (; nextEvent < animation.events.size() && animation.events[nextEvent].time <= time + kTolerance;
             ++nextEvent) {
            happened.push_back({current, &animation.events[nextEvent]});
        }
        if (time + kTolerance < animation.duration) return;

        happened.push_back({current});
        completed = true;
        if (!queue.empty()) {
            Begin(queue.front());
            queue.erase(queue.begin());
        } else if (current.loop && animation.duration > kTolerance) {
            // Only a loop with a length gets here. One of no length would use up no time and keep
            // Advance turning forever.
            time = 0;
            nextEvent = 0;
        } else {
            time = animation.duration;
            resting = true;
        }
    }
}

}  // namespace tessaly::skeleton
