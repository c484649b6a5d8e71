/*
 * Keeps the timers in one list per phase and ticks a list when App raises that phase's event. The
 * types of the numbers given to TimeManager::Start pick the kind of timer, and Timers::Start takes
 * one from that kind's pool, fills it and files it under a new id. Pause, Resume and Stop find it
 * by that id and only set flags. An ended timer is taken out when a pass next reaches it, which
 * frees the id and returns the timer to its pool.
 */
#include "framework/timers/time_manager.h"

#include <array>
#include <cstddef>
#include <list>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "framework/core/app.h"
#include "framework/core/app_static.h"
#include "framework/pools/object_pool.h"
#include "framework/timers/id_pool.h"
#include "framework/timers/timer.h"

namespace tessaly {
namespace {

// What every kind of timer is started with.
struct Setup {
    ITimer::Action command;
    ITimer::Action onCompleted;
    bool isUnscale = false;
};

class Timers {
public:
    Timers() {
        App::OnUpdate.Add({this, &Timers::Pass<TimerUpdateType::Update>});
        App::OnFixedUpdate.Add({this, &Timers::Pass<TimerUpdateType::FixedUpdate>});
        App::OnLateUpdate.Add({this, &Timers::Pass<TimerUpdateType::LateUpdate>});
    }

    ~Timers() {
        App::OnUpdate.Remove({this, &Timers::Pass<TimerUpdateType::Update>});
        App::OnFixedUpdate.Remove({this, &Timers::Pass<TimerUpdateType::FixedUpdate>});
        App::OnLateUpdate.Remove({this, &Timers::Pass<TimerUpdateType::LateUpdate>});
        // In this order, since what a callback owns may stop a timer as it is destroyed.
        timerDic.clear();
        for (auto& list : phases) list.clear();
    }

    template <class Timer, class... Numbers>
    int Start(TimerUpdateType phase, Setup setup, Numbers... numbers) {
        // For Max, at() throws before a timer or an id has been taken.
        auto& list = phases.at(static_cast<std::size_t>(phase));
        auto timer = std::get<ObjectPool<Timer>>(pools).Get();
        const int id = idPool.Get();
        // Sets the counts back as well, which TimerBase::Reset leaves as the last use had them.
        timer->SetData(numbers...);
        timer->SetID(id);
        timer->SetCommand(std::move(setup.command));
        timer->SetOnCompleted(std::move(setup.onCompleted));
        timer->SetIsUnscale(setup.isUnscale);
        timerDic.emplace(id, timer.get());
        // The entry keeps the Recycle for this Timer, as the type is lost behind ITimer.
        list.push_back({std::move(timer), &Timers::Recycle<Timer>});
        return id;
    }

    [[nodiscard]] static ITimer* Find(int id) {
        const Timers* timers = AppStatic<Timers>::Find();
        if (timers == nullptr) return nullptr;
        const auto found = timers->timerDic.find(id);
        return found == timers->timerDic.end() ? nullptr : found->second;
    }

private:
    struct Entry {
        std::unique_ptr<ITimer> timer;
        void (Timers::*recycle)(std::unique_ptr<ITimer>);
    };

    // A timer that a callback appends gets its first tick in the same pass.
    template <TimerUpdateType kPhase>
    void Pass(float deltaTime, float unscaleDeltaTime) {
        auto& list = phases[static_cast<std::size_t>(kPhase)];
        // A std::list keeps this iterator good while a callback appends to the list through Start.
        // A vector could move its entries and leave it dangling.
        for (auto entry = list.begin(); entry != list.end();) {
            ITimer& timer = *entry->timer;
            // An ended timer is removed when a pass next reaches it and not by its own tick, so a
            // callback can stop its own timer without destroying it in mid-call.
            if (timer.IsValid()) {
                timer.Update(timer.IsUnscale() ? unscaleDeltaTime : deltaTime);
                ++entry;
            } else {
                // Both calls read the timer, so they come before it goes back to its pool, and the
                // map's raw pointer must not outlast this step.
                timerDic.erase(timer.ID());
                idPool.Recycle(timer.ID());
                (this->*entry->recycle)(std::move(entry->timer));
                entry = list.erase(entry);
            }
        }
    }

    template <class Timer>
    void Recycle(std::unique_ptr<ITimer> timer) {
        // The cast is right because Start pairs each entry with the Recycle of the type that it
        // took from the pool.
        std::get<ObjectPool<Timer>>(pools).Recycle(std::unique_ptr<Timer>(static_cast<Timer*>(timer.release())));
    }

    std::array<std::list<Entry>, static_cast<std::size_t>(TimerUpdateType::Max)> phases;
    std::unordered_map<int, ITimer*> timerDic;
    std::tuple<ObjectPool<DelayTimer>, ObjectPool<DelayFrameTimer>, ObjectPool<LoopTimer>, ObjectPool<LoopFrameTimer>,
               ObjectPool<DelayLoopTimer>, ObjectPool<DelayFrameLoopTimer>>
        pools;
    IDPool idPool{1};
};

template <class Timer, class... Numbers>
int StartTimer(TimerUpdateType phase, Setup setup, Numbers... numbers) {
    return AppStatic<Timers>::Get().Start<Timer>(phase, std::move(setup), numbers...);
}

}  // namespace

// A delay of 0.5 with ticks of 0.2 seconds is checked at 0, 0.2, 0.4 and 0.6, so it fires on the
// fourth tick.
int TimeManager::Start(float delay, Action command, Action onCompleted, Phase updateType, bool isUnscale) {
    return StartTimer<DelayTimer>(updateType, {std::move(command), std::move(onCompleted), isUnscale}, delay);
}

int TimeManager::Start(int delay, Action command, Action onCompleted, Phase updateType, bool isUnscale) {
    return StartTimer<DelayFrameTimer>(updateType, {std::move(command), std::move(onCompleted), isUnscale}, delay);
}

int TimeManager::Start(int loopNum, float interval, Action command, Action onCompleted, Phase updateType,
                       bool isUnscale) {
    return StartTimer<LoopTimer>(updateType, {std::move(command), std::move(onCompleted), isUnscale}, loopNum,
                                 interval);
}

// Three loops at an interval of 2 fire on ticks 3, 5 and 7, and the last firing also completes the
// timer.
int TimeManager::Start(int loopNum, int interval, Action command, Action onCompleted, Phase updateType,
                       bool isUnscale) {
    return StartTimer<LoopFrameTimer>(updateType, {std::move(command), std::move(onCompleted), isUnscale}, loopNum,
                                      interval);
}

int TimeManager::Start(float delay, int loopNum, float interval, Action command, Action onCompleted, Phase updateType,
                       bool isUnscale) {
    return StartTimer<DelayLoopTimer>(updateType, {std::move(command), std::move(onCompleted), isUnscale}, delay,
                                      loopNum, interval);
}

// A delay of 2, three loops and an interval of 4 fire on ticks 7, 11 and 15: the third tick finds
// the delay counted and starts the first interval.
int TimeManager::Start(int delay, int loopNum, int interval, Action command, Action onCompleted, Phase updateType,
                       bool isUnscale) {
    return StartTimer<DelayFrameLoopTimer>(updateType, {std::move(command), std::move(onCompleted), isUnscale}, delay,
                                           loopNum, interval);
}

bool TimeManager::IsUpdate(int id) {
    return Timers::Find(id) != nullptr;
}

void TimeManager::Pause(int id) {
    if (ITimer* timer = Timers::Find(id)) timer->Pause();
}

// Does not revive an ended timer, since a pass tests IsValid before it ticks.
void TimeManager::Resume(int id) {
    if (ITimer* timer = Timers::Find(id)) timer->Resume();
}

void TimeManager::Stop(int id) {
    if (ITimer* timer = Timers::Find(id)) timer->Stop();
}

}  // namespace tessaly
