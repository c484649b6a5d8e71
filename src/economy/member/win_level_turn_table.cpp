#include "economy/member/win_level_turn_table.h"

#include <array>
#include <string>
#include <string_view>

#include "economy/member/member_terms.h"
#include "economy/member/offer_windows.h"
#include "framework/timers/time_manager.h"
#include "game/notice/notice_mgr.h"
#include "game/util/audio_define.h"
#include "platform/engine/engine.h"
#include "ui/animation_defines.h"
#include "ui/bindings/A_Common.h"
#include "ui/bindings/LevelTurnTable.h"
#include "ui/spine_util.h"
#include "ui/ui_manager.h"
#include "ui/window.h"

namespace tessaly {
namespace {

// The seconds between two steps, for each lap. The light stops in the last one.
constexpr std::array kStepSeconds = {0.067F, 0.057F, 0.047F, 0.047F};

bool LeadsToInflateRed(int slot) {
    return slot == 2 || slot == 5;
}

void Load(fui_effectContainer* holder, std::string_view effect, bool ownMaterial = false) {
    SpineUtil::CreateSpine(holder->effectContent, AssetBundleDefine::LevelTurnTable, effect, true, 0, 0, ownMaterial);
}

void Play(fui_effectContainer* holder, std::string_view animation) {
    if (auto* effect = SpineUtil::GetUISpineContainer(holder->effectContent)) effect->PlaySpine(animation);
}

}  // namespace

void WinLevelTurnTable::OnInitialize() {
    const auto& content = *view->Content;
    for (int index = 0; index < kSlotCount; ++index) {
        slots[index] = content.GetChild<fui_TurntableItem>("item" + std::to_string(index + 1));
        slots[index]->drawState->SetSelectedIndex(0);
        Load(slots[index]->upLoad, SpineAnimationDefine::FX_XJ);
    }
    Load(content.targetSpine, SpineAnimationDefine::FX_XJ);
    Load(content.getRew->upLoad, SpineAnimationDefine::FX_CJBUTTON, true);
    Play(content.getRew->upLoad, "click");

    content.getRew->OnClick().Add({this, &WinLevelTurnTable::OnClickDraw});
    content.btn_close->OnClick().Add({this, &WinLevelTurnTable::Close});
    content.btn_decline->OnClick().Add({this, &WinLevelTurnTable::Close});
}

void WinLevelTurnTable::OnShow() {
    Window::OnShow();
    if (!MemberTerms::Of(MemberRoute::Sign)) return Close();
    PlaySound(AudioDefine::FruitFly1);
    view->Content->targetSpine->SetVisible(false);
}

void WinLevelTurnTable::OnClose() {
    Window::OnClose();
    alreadyStartTurn = false;
    view->Content->twinkle->Stop();
}

void WinLevelTurnTable::OnClickDraw() {
    if (alreadyStartTurn) return NoticeMgr::Instance().Show("别点太快啦");
    alreadyStartTurn = true;
    const auto& content = *view->Content;
    Play(content.getRew->upLoad, "click");
    content.getRew->click->Play();
    content.getRew->finger->SetVisible(false);
    content.twinkle->PlayLoop();

    targetIndex = engine::Rng().Range(1, kSlotCount);
    content.targetSpine->SetPosition(slots[targetIndex]->Position());
    ScheduleStep(0);
}

void WinLevelTurnTable::ScheduleStep(int step) {
    TimeManager::Start(kStepSeconds[step / kSlotCount], WhileOpen([this, step] { TakeStep(step); }));
}

void WinLevelTurnTable::TakeStep(int step) {
    const fui_TurntableItem& slot = *slots[step % kSlotCount];
    Play(slot.upLoad, "twinkle");
    slot.twinkle->Play();

    const int lastStep = (static_cast<int>(kStepSeconds.size()) - 1) * kSlotCount + targetIndex;
    if (step < lastStep) return ScheduleStep(step + 1);
    view->Content->targetSpine->SetVisible(true);
    Play(view->Content->targetSpine, "select");
    slot.select->Play(WhileOpen([this] { OpenOffer(); }));
}

void WinLevelTurnTable::OpenOffer() {
    Close();
    LeadsToInflateRed(targetIndex) ? Ui().Show<WinInflateRed>() : Ui().Show<WinSign>();
}

}  // namespace tessaly
