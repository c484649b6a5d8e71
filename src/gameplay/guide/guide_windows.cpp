/*
 * Drives the two guide windows. `WinGameGuide` takes its cells from `GameMediator`, and a touch of
 * its panel taps the current cell there, reports the step and moves the pointer on;
 * `curGuideIndex` picks the cell, the offset and the report together. After the last cell
 * `StopGuide` hands over to `GuideMediator`. `WinMask` only places its hole and finger from its
 * arguments and passes a touch to their callback.
 */
#include "gameplay/guide/guide_windows.h"

#include <array>

#include "game/state/game_mgr.h"
#include "game/util/audio_define.h"
#include "gameplay/game_mediator.h"
#include "gameplay/guide/guide_mediator.h"
#include "gameplay/rules/map_setting.h"
#include "gameplay/screen/screen_lock.h"
#include "platform/engine/geometry.h"
#include "sdk/analytics/report_define.h"
#include "sdk/analytics/report_util.h"
#include "ui/animation_defines.h"
#include "ui/spine_util.h"
#include "ui/window.h"

namespace tessaly {
namespace {

using NewPlayer = ReportDefine::fruit_newPlayer_Define;

struct GuideStep {
    engine::Vec2 offset;
    const char* report;
};
constexpr std::array<GuideStep, kTriple> kSteps{
    {{{0, 0}, NewPlayer::FirstGuide}, {{0, 0}, NewPlayer::SecondGuide}, {{10, 0}, NewPlayer::ThirdGuide}}};

// From the hole's lower right corner.
constexpr engine::Vec2 kFingerOffset{-54, -57};

}  // namespace

void WinGameGuide::OnInitialize() {
    SetShowMask(false);
    view->panel->OnClick().Add({this, &WinGameGuide::OnPanelClick});
    SpineUtil::CreateSpine(view->circle->effectContent, AssetBundleDefine::Game, SpineAnimationDefine::FX_YDQUAN)
        ->PlaySpineOnInitialized("animation", true);
}

void WinGameGuide::OnShow() {
    Window::OnShow();
    guideList = GameMediator::Instance().GetGuideList();
    // A resumed board may have lost the first of them already.
    const auto& cells = GameMediator::Instance().GameData().blockArray;
    // Skipping moves the index and leaves the list alone, so later steps keep their own offset and
    // report: with only the first cell empty, the guide opens at index 1, with `SecondGuide`.
    curGuideIndex = 0;
    while (!CheckGuideDone() && cells.at(guideList[curGuideIndex]).ItemList.empty()) ++curGuideIndex;
    // Also the way out for an empty list, where index 0 is already past the end.
    if (CheckGuideDone()) return StopGuide();

    GuideMediator::Instance().IsGuide = true;
    view->tipGroup->SetVisible(true);
    MoveToTargetBlock(guideList[curGuideIndex]);
    PlaySound(AudioDefine::Guide);
}

void WinGameGuide::OnPanelClick() {
    GameMediator::Instance().GuideAssignClick(guideList.at(curGuideIndex));
    view->tipGroup->SetVisible(false);
    Report();
    // Only now, since the tap and the report both need the index of the tile just pointed at.
    ++curGuideIndex;
    if (CheckGuideDone()) return StopGuide();
    MoveToTargetBlock(guideList[curGuideIndex]);
}

void WinGameGuide::MoveToTargetBlock(int cell) {
    view->pos->SetPosition(view->GlobalToLocal(GameMediator::Instance().GetGlobalPos(cell)) +
                           kSteps.at(curGuideIndex).offset);
}

void WinGameGuide::Report() const {
    ReportUtil::ReportSingle(NewPlayer::EventName, kSteps.at(curGuideIndex).report, 1);
}

void WinGameGuide::StopGuide() {
    Close();
    LockLevelScreen(false);
    GameMgr::Instance().Data().Guided = true;
    // Cleared before `CheckGuide`, which sets it again if a step follows.
    GuideMediator::Instance().IsGuide = false;
    GuideMediator::Instance().CheckGuide();
}

void WinMask::OnInitialize() {
    SetShowMask(false);
    view->Trigger->OnClick().Add({this, &WinMask::OnClick});
}

void WinMask::OnShow() {
    Window::OnShow();
    const WinMaskContext& context = Args();
    view->Mask->RectMask->SetSize(context.Size);
    view->Mask->RectMask->SetPosition(context.Pos);
    // `Pos + Size` is the corner: a hole of 100 by 80 at (200, 300) ends at (300, 380), which puts
    // the finger at (246, 323).
    view->Finger->SetPosition(context.Pos + context.Size + kFingerOffset);
}

void WinMask::OnClick() {
    // A copy, since the callback may close the window.
    if (const auto callback = Args().Callback) callback();
}

}  // namespace tessaly
