/*
 * Runs timelines of steps and callbacks for a Runner and lets Tween handles build and stop them.
 * Runner::Update advances the timelines in `running`, then moves the inactive ones to `spare` and
 * resets them for reuse. A handle keeps a weak pointer and a round number; Reset raises the
 * timeline's number, so handles of an earlier use find nothing. Killing only sets `ended`, and the
 * removal waits for the next Update.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/lifetime.h"
#include "platform/base/log.h"
#include "platform/tween/ease.h"
#include "platform/tween/step.h"

namespace tessaly::tween {

// The state behind a Tween. `round` tells the handles of one use from those of the next.
class Timeline {
public:
    // Holds a step or a callback. An interval has neither a setter nor a callback and counts only
    // through its duration.
    struct Entry {
        float start = 0;
        Step step;
        Tween::Callback callback;
        bool begun = false;
        bool done = false;
    };

    // `length` is the latest end of all entries, so a short step that overlaps a long one does not
    // change it.
    void Add(float start, Step step, Tween::Callback callback = {}) {
        length = std::max(length, start + step.duration);
        added.push_back({start, std::move(step), std::move(callback)});
    }

    // Covers entries still waiting in `added` too. No owner, or a step without a target object,
    // means there is nothing to watch.
    [[nodiscard]] bool IsActive() const {
        const auto lostTarget = [](const Entry& entry) {
            return entry.step.target.object != nullptr && entry.step.target.alive.expired();
        };
        return !ended && !(owner && owner->expired()) && !AnyEntry(lostTarget);
    }

    [[nodiscard]] bool Animates(const void* object) const {
        return AnyEntry([object](const Entry& entry) { return entry.step.target.object == object; });
    }

    void Advance(float deltaTime) {
        TakeAdded();
        elapsed += deltaTime;
        // Negative during the delay, so even an entry that starts at 0 waits: with delay 1 and 0.4
        // elapsed, it is about -0.6.
        const double now = elapsed - delay + kTolerance;
        for (Entry& entry : entries) {
            // The entries are sorted by start, so the ones after this are not due either.
            if (entry.start > now) break;
            if (entry.done) continue;
            // Asked again before each entry, because the callback or setter just run may have
            // killed the tween or ended a target.
            if (!IsActive()) return;
            Run(entry, now);
        }
        // An entry added by a callback during this advance holds back completion, even if the old
        // length has been reached.
        if (now < length || !added.empty() || !IsActive()) return;
        // Set before the callback runs, so that handles already find the tween over from inside
        // it.
        ended = true;
        if (onComplete) onComplete();
    }

    // Lets go of the callbacks and keeps the room.
    void Reset() {
        // Cuts off the handles of the former use: Tween::Find compares this number with the one
        // they hold.
        ++round;
        entries.clear();
        added.clear();
        onComplete = nullptr;
        owner.reset();
        elapsed = delay = length = lastAppended = 0;
        ended = false;
    }

    std::uint64_t round = 0;
    std::optional<Lifetime::Token> owner;
    Tween::Callback onComplete;
    float delay = 0;
    float length = 0;
    float lastAppended = 0;
    bool ended = false;

private:
    // Thirty frames of a sixtieth make half a second, whatever the rounding.
    static constexpr double kTolerance = 1e-5;

    template <class Predicate>
    [[nodiscard]] bool AnyEntry(Predicate predicate) const {
        return std::ranges::any_of(entries, predicate) || std::ranges::any_of(added, predicate);
    }

    void TakeAdded() {
        for (Entry& entry : added) {
            // upper_bound places an entry behind those with the same start, so equal starts run in
            // the order in which they were added.
            entries.insert(std::ranges::upper_bound(entries, entry.start, {}, &Entry::start), std::move(entry));
        }
        added.clear();
    }

    static void Run(Entry& entry, double now) {
        Step& step = entry.step;
        const double time = now - entry.start;
        // A callback's step has duration 0, so it is done on its first run and does not fire
        // again.
        entry.done = time >= step.duration;
        if (entry.callback) entry.callback();
        if (!step.set) return;
        // `get` is read once, on the first run, so the step sets out from where earlier steps have
        // left the value.
        if (!std::exchange(entry.begun, true) && step.get) step.from = step.get();
        // The last call sets exactly `to`, whatever the curve or rounding would give.
        Channels value = step.to;
        if (!entry.done) {
            // Takes the tolerance off again, so that it decides when a step is due but does not
            // push the value ahead. The duration is above 0 here, since a shorter step is already
            // done.
            const double share = Evaluate(step.ease, static_cast<float>((time - kTolerance) / step.duration));
            for (std::size_t i = 0; i < value.size(); ++i) value[i] = std::lerp(step.from[i], step.to[i], share);
        }
        step.set(value);
    }

    std::vector<Entry> entries;  // By start time, so that a step begins where the one before it ended.
    std::vector<Entry> added;    // Kept apart until the next advance, because a callback may add to its own tween.
    double elapsed = 0;
};

Tween::Tween(const std::shared_ptr<Timeline>& timeline) : timeline(timeline), round(timeline->round) {}

// The temporary lock is gone on return; the timeline lives on because the Runner's lists hold it.
Timeline* Tween::Find() const {
    Timeline* found = timeline.lock().get();
    return found != nullptr && found->round == round && !found->ended ? found : nullptr;
}

// Moves the joining point to the present end. Appending 1 s, then 0.5 s, then joining 2 s gives
// starts 0, 1 and 1 and a length of 3, where the next Append begins.
Tween Tween::Append(Step step) const {
    if (Timeline* line = Find()) line->lastAppended = line->length;
    return Join(std::move(step));
}

Tween Tween::AppendInterval(float seconds) const {
    return Append({.duration = seconds});
}

Tween Tween::AppendCallback(Callback callback) const {
    // The callback's start becomes the joining point too, so a later Join begins together with it.
    if (Timeline* line = Find()) line->Add(line->lastAppended = line->length, {}, std::move(callback));
    return *this;
}

Tween Tween::Join(Step step) const {
    if (Timeline* line = Find()) line->Add(line->lastAppended, std::move(step));
    return *this;
}

// Leaves the joining point alone, but may lengthen the timeline and so shift where the next Append
// begins.
Tween Tween::Insert(float time, Step step) const {
    if (Timeline* line = Find()) line->Add(time, std::move(step));
    return *this;
}

Tween Tween::InsertCallback(float time, Callback callback) const {
    if (Timeline* line = Find()) line->Add(time, {}, std::move(callback));
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // Replaces an earlier delay rather than adding to it.
    if (Timeline* line = Find()) line->delay = seconds;
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (Timeline* line = Find()) line->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    if (Timeline* line = Find()) line->ended = true;
}

bool Tween::IsActive() const {
    const Timeline* line = Find();
    return line != nullptr && line->IsActive();
}

Runner::Runner() = default;
Runner::~Runner() = default;

// Takes a reset timeline if there is one, and allocates only when `spare` is empty.
Tween Runner::Sequence() {
    if (spare.empty()) spare.push_back(std::make_shared<Timeline>());
    running.push_back(std::move(spare.back()));
    spare.pop_back();
    return Tween(running.back());
}

Tween Runner::Sequence(const Lifetime& owner) {
    const Tween tween = Sequence();
    running.back()->owner = owner.Watch();
    return tween;
}

// Only marks the timelines and leaves `running` as it is, so a callback may call this during
// Update.
void Runner::KillOf(const void* object) {
    for (const auto& timeline : running) {
        if (timeline->Animates(object)) timeline->ended = true;
    }
}

void Runner::KillAll() {
    for (const auto& timeline : running) timeline->ended = true;
}

void Runner::Update(float deltaTime) {
    // By index, and only up to the present count: callbacks start tweens.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // Refers to the timeline, not to the vector's slot, so it stays valid when a callback
        // starts a tween and `running` grows.
        Timeline& timeline = *running[i];
        try {
            timeline.Advance(deltaTime);
        } catch (const std::exception& error) {
            timeline.ended = true;
            Log::Error(std::string("A tween's callback failed: ") + error.what());
        }
    }
    const std::size_t firstEnded = spare.size();
    std::erase_if(running, [this](const std::shared_ptr<Timeline>& timeline) {
        // Also retires tweens that lost their owner or a target, although nothing set `ended` on
        // them.
        if (timeline->IsActive()) return false;
        spare.push_back(timeline);
        return true;
    });
    // Resetting destroys the callbacks and what they captured, so it waits until the erase has
    // finished rearranging `running`. Only the timelines retired just now need it.
    for (std::size_t i = firstEnded; i < spare.size(); ++i) spare[i]->Reset();
}

int Runner::ActiveCount() const {
    return static_cast<int>(std::ranges::count_if(running, &Timeline::IsActive));
}

}  // namespace tessaly::tween
