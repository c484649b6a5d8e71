/*
 * Steps through the guide from the saved count: `EnterStep` creates and enters a step, and
 * `OnUpdate` polls it until it completes, then leaves it, counts it and enters the next.
 */
#include "gameplay/guide/guide_mediator.h"

#include "framework/core/app.h"
#include "framework/data/data_key.h"
#include "game/util/services.h"

namespace tessaly {
namespace {

// Steps count from 0, so 0 and 1 can be played, and a saved 2 means finished.
constexpr int kLastStep = 1;
constexpr DataKey<GuideData> kGuideData{"GuideData"};

GuideData& Progress() {
    return DataStore().LoadData(kGuideData);
}

}  // namespace

void GuideMediator::CheckGuide() {
    if (CheckGuideCompleted()) return;
    // Subscribed before the step is entered, since `EnterStep` may complete the guide at once, and
    // the removal in `CompleteGuide` has to come after.
    App::OnUpdate.AddUnique({this, &GuideMediator::OnUpdate});
    EnterStep();
}

bool GuideMediator::CheckGuideCompleted() const {
    return Progress().Step > kLastStep;
}

void GuideMediator::CompleteGuide() {
    App::OnUpdate.Remove({this, &GuideMediator::OnUpdate});
    IsGuide = false;
    Events().Dispatch(EventDefine::CompleteNewPlayerGuide);
}

void GuideMediator::EnterStep() {
    currentGuide = Create(Progress().Step);
    if (!currentGuide) return CompleteGuide();
    IsGuide = true;
    currentGuide->OnEnter();
}

void GuideMediator::OnUpdate(float /*detailTime*/, float /*unscaleDetailTime*/) {
    if (!currentGuide || !currentGuide->IsCompleted()) return;
    currentGuide->OnExit();
    ++Progress().Step;
    EnterStep();
}

}  // namespace tessaly
