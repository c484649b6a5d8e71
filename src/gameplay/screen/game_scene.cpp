/*
 * Runs the game screen: it wires the buttons to ports, keeps the displayed money, level and
 * membership in step with events and replies, and stages the start of a level. A start locks the
 * screen and hides the board, then the mediator is asked to start the game after a delay. When the
 * board is reported ready it is revealed with an animation, at whose end the screen is unlocked or
 * the guide takes over. The refresh methods read the current state rather than the event, so
 * OnShow can call them directly.
 */
#include "gameplay/screen/game_scene.h"
#include "game/state/game_data.h"
#include "gameplay/props/prop_shop.h"

#include <fmt/core.h>

#include <optional>
#include <string>
#include <utility>

#include "framework/timers/time_manager.h"
#include "game/net/http_net_setting.h"
#include "game/net/reply_keys.h"
#include "game/net/server_heart_beat_mgr.h"
#include "game/ports/level_economy_ports.h"
#include "game/state/game_mgr.h"
#include "game/util/audio_define.h"
#include "gameplay/game_mediator.h"
#include "gameplay/guide/guide_windows.h"
#include "gameplay/level/settlement_windows.h"
#include "gameplay/rules/board_builder.h"
#include "gameplay/screen/screen_lock.h"
#include "platform/base/port.h"
#include "platform/toolkit/element.h"
#include "protocol/cash_replies.h"
#include "sdk/analytics/report_define.h"
#include "sdk/analytics/report_util.h"
#include "sdk/tavo.h"
#include "ui/ui_manager.h"
#include "ui/window.h"

namespace tessaly {
namespace {

constexpr int kWelcomeLevel = 2;
// The cash-out window reads no rates from an offer that is not open; it takes those of the level.
constexpr CashOutOffer kNoOffer{.vipRatio = 10, .noVipRatio = 2, .signType = -1};

// Has a button call an operation of a port.
template <class Interface>
void Connect(toolkit::Element& button, void (Interface::*operation)()) {
    // The port is looked up at each click and not when the button is wired, so the implementation
    // in place at that moment gets the call.
    button.OnClick().Add([operation] { (Port<Interface>::Get().*operation)(); });
}

bool CanSignIn() {
    return Port<ILevelMenuPort>::Get().CheckCanSign();
}

void OnClickMainCash() {
    // Starts from a copy of the constant and fills in the player's current money, which is known
    // only at the click.
    CashOutOffer offer = kNoOffer;
    offer.currentRedCoin = Player().Money();
    Port<IMemberRightsPort>::Get().ShowCashOut(offer);
}

// One button with two uses: a bound player gets the settings, any other is asked to bind an
// account.
void OnClickHeadComp() {
    ILevelMenuPort& menu = Port<ILevelMenuPort>::Get();
    if (Player().IsBind) return menu.ShowSettings();
    menu.BindWeChat();
}

}  // namespace

void LockLevelScreen(bool isLock) {
    Ui().Lock<GameScene>(isLock);
}

void GameScene::OnInitialize() {
    GameMediator::Instance().Initialize(*view);
    // The global data may be null, so it is tested before its debug flag is read. Without it the
    // button stays hidden.
    view->btnGm->SetVisible(Tavo::GlobalData() && Tavo::GlobalData()->debug);
    levelStar.Init(*view->redProg);
    propButtons.Init(*view);
    interstitialButton.Init(*view->ButtonDiamond);
    AddMenuButtons();
    Port<ILevelMenuPort>::Get().RequestMainCashInfo([] { GameMgr::Instance().GuideOpenGame(); });
    Audio().PlayMusic(AudioDefine::Bgm, true);
}

void GameScene::AddEvent() {
    Listen(EventDefine::MoneyChanged, {this, &GameScene::UpdateCashMain});
    Listen(EventDefine::PropCountChanged, {&propButtons, &PropButtons::RefreshPropState});
    Listen(EventDefine::BlockStartInit, {this, &GameScene::OnBlockStartInit});
    Listen(EventDefine::BlockInitDone, {this, &GameScene::OnBlockInitDone});
    Listen(EventDefine::BindWXSuccess, {this, &GameScene::UpdateHeadComp});
    Listen(EventDefine::UpdateLevel, {this, &GameScene::UpdateLevelMessage});
    Listen(EventDefine::VipStateUpdate, {this, &GameScene::UpdateVipState});

    Observe(ReplyKey::HeartBeat, {this, &GameScene::OnHeartData});
    // A day of the sign-in may fall due in the middle of a level.
    Observe(ReplyKey::SignHomePage, [this](const SignHomePageReceiveData&) {
        // This reply can reveal the button but does not hide it; OnShow sets it either way.
        if (CanSignIn()) view->ButtonSign->SetVisible(true);
    });
}

void GameScene::OnShow() {
    Window::OnShow();
    ServerHeartBeatMgr::Instance().Init();
    view->ButtonSign->SetVisible(CanSignIn());
    // The level comes from the window's arguments, whereas the level text further down is taken
    // from the player.
    StartLevel(Args().Level);

    // Ends any flight of a prop before the buttons are refreshed from the current counts.
    propButtons.EndFlight();
    propButtons.RefreshPropState({});
    UpdateVipState();
    UpdateCashMain();
    UpdateHeadComp();
    UpdateLevelMessage();
}

void GameScene::AddMenuButtons() {
    Connect(*view->ButtonSign, &ILevelMenuPort::ShowSignIn);
    Connect(*view->CompWechat, &ILevelMenuPort::ShowTasks);
    Connect(*view->btnGm, &ILevelMenuPort::ShowDebugPanel);
    Connect(*view->Vip, &IMemberRightsPort::ShowVip);
    view->CompCashRed->OnClick().Add(OnClickMainCash);
    view->ButtonHead->OnClick().Add(OnClickHeadComp);
}

// The two reports mark a new player's first steps and depend on the level being started. The board
// is hidden at once, without waiting for an event, so that nothing of the previous level shows
// during the delay. The level is captured by value because the callback outlives this call.
void GameScene::StartLevel(int level) {
    using NewPlayer = ReportDefine::fruit_newPlayer_Define;
    if (level == kGuideLevel) ReportUtil::ReportSingle(NewPlayer::EventName, NewPlayer::FirstOpenGameScene, 1);
    if (level == kWelcomeLevel) ReportUtil::ReportSingle(NewPlayer::EventName, NewPlayer::EnterLevel2, 1);
    OnBlockStartInit();
    TimeManager::Start(1, WhileOpen([level] { GameMediator::Instance().StartGame(level, false); }));
}

// Reached both directly from StartLevel and through the BlockStartInit event. The lock taken here
// is held until OnBoardAppeared or the guide releases it. A reveal that is still running is
// stopped before the idle loop starts.
void GameScene::OnBlockStartInit() {
    Lock(true);
    view->MainBox->SetVisible(false);
    view->SelectedBox->SetVisible(false);
    view->appear->Stop();
    view->idle->PlayLoop();
}

void GameScene::OnBlockInitDone() {
    view->idle->Stop();
    view->MainBox->SetVisible(true);
    view->SelectedBox->SetVisible(true);
    // The unlock hangs on the end of this animation, so the player cannot tap while the board is
    // still appearing.
    view->appear->Play(WhileOpen([this] { OnBoardAppeared(); }));
}

void GameScene::OnBoardAppeared() {
    // The guide unlocks the screen when it ends.
    if (GameMediator::Instance().CanGuide()) return Ui().Show<WinGameGuide>();
    Lock(false);
    // The exchange reads the flag and sets it in one step: false lets the window show and leaves
    // true behind, so the next pass shows nothing. The level is tested first, so other levels
    // leave the flag untouched.
    if (Player().Level() == kWelcomeLevel && !std::exchange(GameMgr::Instance().Data().ShowNewPlayer, true)) {
        Ui().Show<WinNewPlayerWelfare>();
    }
}

void GameScene::UpdateCashMain() {
    view->CompCashRed->TextCoin->SetText(Player().Money().YuanText());
    view->CompWechat->TextCoin->SetText(std::to_string(Player().WxCoin()));
}

void GameScene::UpdateLevelMessage() {
    view->TextLevel->SetText(fmt::format("第{}关", Player().Level()));
    // The rate is refreshed here and in UpdateVipState, so a change of level or of membership
    // brings it up to date.
    UpdateRate();
}

void GameScene::UpdateHeadComp() {
    view->ButtonHead->isBind->SetSelectedIndex(Player().IsBind ? 1 : 0);
    const std::string& iconUrl = HttpNetSetting::Instance().IconUrl;
    // Without a bound account or an address for the icon, the loader keeps the picture it has.
    if (Player().IsBind && !iconUrl.empty()) view->ButtonHead->headComp->loader_icon->SetUrl(iconUrl);
}

void GameScene::UpdateVipState() {
    view->Vip->SetVisible(Port<IMemberRightsPort>::Get().HasVipPage());
    view->Vip->state->SetSelectedIndex(Player().IsSign() ? 1 : 0);
    UpdateRate();
}

void GameScene::UpdateRate() {
    const std::optional<float> rate = Port<IMemberRightsPort>::Get().CurrentCashOutRate();
    // The format drops trailing zeros, so 2.5 reads "2.5%" and 10 reads "10%". Without a rate the
    // text is cleared, so no outdated figure is left standing.
    view->rateComp->Rate->SetText(rate ? fmt::format("{:g}%", *rate) : "");
}

void GameScene::OnHeartData(const HeartBeatReceiveData& reply) {
    view->CompWechat->redPointState->SetSelectedIndex(reply.taskRedPoint ? 1 : 0);
}

}  // namespace tessaly
