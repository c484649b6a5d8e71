#pragma once

#include <memory>

#include "framework/core/singleton.h"
#include "framework/events/event.h"
#include "platform/base/record.h"

namespace tessaly {

struct GuideData {
    // How many guide steps the player has finished.
    int Step = 0;

    void Fields(RecordIo& io) { io("Step", Step); }
};

class INewPlayerGuide {
public:
    virtual ~INewPlayerGuide() = default;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    [[nodiscard]] virtual bool IsCompleted() = 0;
};

// Runs the guide steps that follow the first level's taps, and raises CompleteNewPlayerGuide after the last. The game
// has no such steps at present, so a check completes at once.
class GuideMediator : public Singleton<GuideMediator> {
public:
    void CheckGuide();
    [[nodiscard]] bool CheckGuideCompleted() const;
    void CompleteGuide();

    // A guide is under way.
    bool IsGuide = false;

protected:
    // Null past the last step.
    [[nodiscard]] virtual std::unique_ptr<INewPlayerGuide> Create(int /*step*/) { return nullptr; }

private:
    void EnterStep();
    void OnUpdate(float detailTime, float unscaleDetailTime);

    std::unique_ptr<INewPlayerGuide> currentGuide;
};

namespace EventDefine {

// The first level's guide is over. Nothing listens.
inline constexpr BusEvent<> CompleteNewPlayerGuide{1305};

}  // namespace EventDefine

}  // namespace tessaly
