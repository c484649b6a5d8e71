/*
 * Takes the game from preloading through the start of the lobby services to the request for a
 * level, one state after another on a shared machine. Every OnEnter here first calls the base one,
 * which takes the machine from the context; ChangeMainState dereferences that pointer later. The
 * first state spreads its work over several frames in a routine, while the one that enters the
 * lobby does everything inside OnEnter.
 */
#include "flow/main_states.h"

#include <any>

#include "economy/campaign/alipay_mgr.h"
#include "economy/sign_in/sign_in_mediator.h"
#include "flow/loading_scene.h"
#include "framework/core/app.h"
#include "framework/core/log_util.h"
#include "framework/timers/coroutine_util.h"
#include "game/ads/ad_manager.h"
#include "game/notice/notice_mgr.h"
#include "game/notice/view_util.h"
#include "game/state/game_mgr.h"
#include "game/util/services.h"
#include "gameplay/game_mediator.h"
#include "platform/engine/routine.h"
#include "sdk/analytics/report_define.h"
#include "sdk/analytics/report_util.h"
#include "sdk/tavo.h"
#include "ui/fgui_manager.h"

namespace tessaly {

void BaseMainState::OnEnter(const std::any& context) {
    // The pointer form of any_cast gives null for a context of another type, so nothing throws and
    // mainMachine keeps its value.
    if (const auto* main = std::any_cast<MainProcessStateContext>(&context)) mainMachine = main->machine;
}

void BaseMainState::OnExit() {
    mainMachine = nullptr;
    // Tokens from Watch() expire here, which is how a routine that is still waiting learns that
    // its state was left.
    visit.Renew();
}

void MainInitState::OnEnter(const std::any& context) {
    BaseMainState::OnEnter(context);
    CoroutineUtil::StartCoroutine(Initialize(visit.Watch()));
}

engine::Routine MainInitState::Initialize(Lifetime::Token active) {
    co_await Preload();
    // OnExit has set mainMachine to null if the state was left during the wait, so going on would
    // dereference null.
    if (active.expired()) co_return;
    Events().Dispatch(EventDefine::InitializeCompleted);
    ChangeMainState<MainLoginState>(*mainMachine);
}

engine::Routine MainInitState::Preload() {
    auto* ui = App::GetSystem<FGUIManager>();
    if (ui == nullptr) co_return;
    ui->PreloadPackage("loading");
    ui->Show<LoadingScene>();
    co_await engine::NextFrame();
    ui->PreloadPackage("A_Common");
    NoticeMgr::Instance().PreInit();
    co_await engine::NextFrame();
    ui->PreloadPackage("GameScene");
    co_await engine::NextFrame();
}

void MainEnterLobbyState::OnEnter(const std::any& context) {
    using CoreEvents = ReportDefine2::CORE_EVENTS_QUARN;
    BaseMainState::OnEnter(context);
    Tavo::PlatformBridge().EnterGameFlag();
    AlipayMgr::Instance().Init();
    ADManager::OnAppStart();
    ViewUtil::Init();
    GameMgr::Instance().InitDataTimer();
    GameMgr::Instance().RequestHomeInfo();
    SignInMediator::Instance().Init();
    ReportUtil2::Report(CoreEvents::EventName, CoreEvents::activity_ststus, "进入首页");
    ChangeMainState<MainLobbyState>(*mainMachine);
}

void MainLobbyState::OnEnter(const std::any& context) {
    BaseMainState::OnEnter(context);
    LogUtil::Log("MainLobbyState::OnEnter");
    GameMediator::Instance().StartRequestGame();
}

}  // namespace tessaly
