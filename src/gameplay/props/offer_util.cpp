/*
 * Holds small steps that popups share: a price check, the light on a button and two analytics
 * reports. StartButtonLight and StopButtonLight work on the same container, so they are called as
 * a pair.
 */
#include "gameplay/props/offer_util.h"

#include "game/notice/notice_mgr.h"
#include "game/state/game_mgr.h"
#include "sdk/analytics/report_define.h"
#include "sdk/analytics/report_util.h"
#include "ui/animation_defines.h"
#include "ui/bindings/fui_effectContainer.h"
#include "ui/spine_util.h"

namespace tessaly {

using Core = ReportDefine2::CORE_EVENTS_QUARN;

// A balance equal to the price is enough: 30 diamonds cover a price of 30, while 29 bring up the
// toast. Nothing is deducted here.
bool CheckDiamonds(int price) {
    if (Player().WxCoin() >= price) return true;
    NoticeMgr::Instance().Show("钻石不足");
    return false;
}

void StartButtonLight(fui_effectContainer& lightEffect) {
    SpineUtil::CreateSpine(lightEffect.effectContent, AssetBundleDefine::Common, SpineAnimationDefine::FX_BUTTON_LIGHT,
                           true);
    WindowUtil::AddButtonLight(lightEffect.effectContent);
}

void StopButtonLight(fui_effectContainer& lightEffect) {
    WindowUtil::RemoveButtonLight(lightEffect.effectContent);
}

void ReportWindowShown(std::string_view title) {
    ReportUtil2::Report(Core::EventName, Core::title_quarn, title);
}

void ReportButtonPressed(std::string_view button) {
    ReportUtil2::Report(Core::EventName, Core::button_quarn, button);
}

}  // namespace tessaly
