/*
 * Shows a diamond amount and claims it from the server once, whichever of its two buttons is
 * pressed.
 */
#include "economy/red_packet/win_inter_action_red.h"

#include <string>

#include "game/net/net.h"
#include "game/state/game_mgr.h"
#include "protocol/message_type.h"
#include "protocol/reward_replies.h"
#include "ui/window.h"

namespace tessaly {

void WinInterActionRed::OnInitialize() {
    view->content->btn_close->OnClick().Add({this, &WinInterActionRed::Claim});
    view->content->btn_video1->OnClick().Add({this, &WinInterActionRed::Claim});
}

void WinInterActionRed::OnShow() {
    Window::OnShow();
    view->content->TextMoney->SetText(std::to_string(Args().wxCoin));
    Shine(*view->content->lightEffect);
}

// Both buttons lead here, and TakeClaim() keeps a press on each from sending two requests. The
// reward comes from the reply, including any money, which the window does not display.
void WinInterActionRed::Claim() {
    const auto rewardOf = [](const InterBtnGetReceiveData& reply) {
        return AddRewardData{reply.redCoin, reply.wxCoin};
    };
    if (TakeClaim()) Net::Request<InterBtnGetReceiveData>(MessageType::GetInterBtnFreeReward, ClaimReply(rewardOf));
}

}  // namespace tessaly
