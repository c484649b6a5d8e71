#include "gameplay/screen/prop_buttons.h"

#include <fmt/core.h>

#include <any>
#include <array>

#include "framework/timers/time_manager.h"
#include "game/notice/notice_mgr.h"
#include "gameplay/game_mediator.h"
#include "gameplay/props/prop_shop.h"
#include "gameplay/props/win_game_prop.h"
#include "gameplay/rules/props.h"
#include "ui/animation_defines.h"
#include "ui/bindings/fui_GameScene.h"
#include "ui/spine_util.h"
#include "ui/tweens.h"
#include "ui/ui_manager.h"

namespace tessaly {
namespace {

constexpr float kShineSeconds = 1.5F;
constexpr float kFlightSeconds = 0.5F;

// By prop index.
auto ButtonsOf(const fui_GameScene& view) {
    return std::array{view.BtnPropMove, view.BtnPropClear, view.BtnPropRefresh};
}

void UseHeldProp(int index) {
    GameMediator& game = GameMediator::Instance();
    if (index == kMoveOutProp && game.GetSelectedCount() == 0) {
        NoticeMgr::Instance().Show("暂存栏是空的，没有可移除的宝石");
    } else {
        game.UserProp(index);
    }
}

void OnPropClick(int index) {
    GameMediator& game = GameMediator::Instance();
    if (!game.Props().IsKnown()) {
        PropShop::RequestPropMain();
    } else if (game.Props().ExistProp(index)) {
        UseHeldProp(index);
    } else if (game.Props().CanAddProp(index)) {
        Ui().Show<WinGameProp>(ShowGamePropData{index});
    } else {
        NoticeMgr::Instance().Show("本局可获得的道具数量已达上限");
    }
}

}  // namespace

void PropButtons::Init(fui_GameScene& sceneView) {
    view = &sceneView;
    for (int index = 0; fui_GameSceneProp * button : ButtonsOf(*view)) {
        button->OnClick().Add([index] { OnPropClick(index); });
        ++index;
    }
}

void PropButtons::RefreshPropState(const std::any& args) {
    const PropShop& props = GameMediator::Instance().Props();
    for (int index = 0; fui_GameSceneProp * button : ButtonsOf(*view)) {
        const PropAllowance allowance = props.GetRemainingCropCount(index);
        // Counts what the prop's window counts: how many more this board gives, of how many.
        button->txtCount->SetText(allowance.IsLimited() ? fmt::format("{}/{}", allowance.Left(), allowance.max) : "");
        const bool held = props.ExistProp(index++);
        button->state->SetSelectedIndex(held ? 1 : 0);
        button->GetController("_showsCount")->SetSelectedIndex(!held && allowance.IsLimited() ? 1 : 0);
    }
    if (const auto* obtained = EventDefine::PropCountChanged.Of(args); obtained && *obtained) {
        PlayFlyPropAni(**obtained);
    }
}

void PropButtons::EndFlight() {
    flight.Renew();
    view->g_propFly->SetVisible(false);
}

void PropButtons::PlayFlyPropAni(int index) {
    EndFlight();
    view->Prop->SetPosition((view->Size() - view->Prop->Size()) / 2);
    view->Prop->c1->SetSelectedIndex(index);
    view->g_propFly->SetVisible(true);
    view->propFlyMask->SetVisible(true);
    SpineUtil::CreateSpine(view->effect_propLight->effectContent, AssetBundleDefine::Common,
                           SpineAnimationDefine::FX_SHINE, true)
        ->PlaySpine("appear")
        .AddSpine("idle", true);
    TimeManager::Start(kShineSeconds, flight.Guard([this, index] { FlyToButton(index); }));
}

void PropButtons::FlyToButton(int index) {
    SpineUtil::DestroySpine(view->effect_propLight->effectContent);
    view->propFlyMask->SetVisible(false);
    Tweens()
        .Start(flight, MoveTo(view->Prop, ButtonsOf(*view).at(index)->Position(), kFlightSeconds))
        .OnComplete([this, index] {
            view->g_propFly->SetVisible(false);
            std::array{view->prop1, view->prop2, view->prop3}[index]->Play();
        });
}

}  // namespace tessaly
