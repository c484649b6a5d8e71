/*
 * Plays a loading animation while a video is awaited, and gives up by closing itself, raising the
 * time-out event and showing a notice.
 */
#include "game/ads/win_video_loading_effect_container.h"
#include "game/ads/show_video_context.h"

#include "framework/timers/time_manager.h"
#include "game/notice/notice_mgr.h"
#include "game/util/services.h"
#include "sdk/tavo.h"
#include "ui/animation_defines.h"
#include "ui/spine_util.h"
#include "ui/ui_spine_container.h"
#include "ui/window.h"

namespace tessaly {
namespace {

constexpr float kPatienceSeconds = 5;

}  // namespace

void WinVideoLoadingEffectContainer::OnInitialize() {
    SetShowMask(false);
    spineContainer =
        SpineUtil::CreateSpine(view->effect->effectContent, AssetBundleDefine::Other, SpineAnimationDefine::LOADING_J);
}

void WinVideoLoadingEffectContainer::OnShow() {
    Window::OnShow();
    // Kept as a member because OnTimeOut sends it along with the event seconds later.
    param = Args();
    // Off the phone this screen is all that there is to see of a video.
    view->GetController("_simulated")->SetSelectedIndex(Tavo::Settings().createHostBridge ? 0 : 1);
    // The patience starts when the first run of the animation ends. The whole wait is thus the
    // second before RewardedVideo opens this window, one run, and five seconds of looping.
    spineContainer->PlaySpineOnInitialized("animation").OnCompletedOnce(WhileOpen([this](const TrackEntry&) {
        TimeManager::Start(kPatienceSeconds, WhileOpen([this] { OnTimeOut(); }));
        spineContainer->PlaySpine("animation", true);
    }));
}

void WinVideoLoadingEffectContainer::OnTimeOut() {
    Close();
    Events().Dispatch(EventDefine::RewardAdTimeOut, param);
    NoticeMgr::Instance().Show("亲！广告加载有点慢，请重新试试");
}

}  // namespace tessaly
