/*
 * Passes a level's red packet calls on: two go through RedBagMgr, and the other three open their
 * windows directly, with the amounts as the window's data. It keeps no state of its own.
 */
#include "economy/red_packet/red_packet_port.h"

#include <functional>
#include <utility>

#include "economy/red_packet/red_bag_mgr.h"
#include "economy/red_packet/win_apple_red.h"
#include "economy/red_packet/win_inter_action_red.h"
#include "protocol/level_replies.h"
#include "protocol/money.h"
#include "protocol/reward_replies.h"
#include "ui/ui_manager.h"

namespace tessaly {

void RedPacketPort::ShowEliminateRed(const MatchClearReceiveData& reply) {
    RedBagMgr::Instance().ShowEliminateRed(reply);
}

void RedPacketPort::ShowAppleRed(Money redCoin) {
    Ui().Show<WinAppleRed>(WinAppleRedData{redCoin});
}

void RedPacketPort::ShowAppleRed2(Money redCoin) {
    // Only the amount is given, so the context's `callback` and `forMember` keep their defaults,
    // unlike in WinQuanYi.
    Ui().Show<WinAppleRed2>(WinAppleRed2Context{redCoin});
}

void RedPacketPort::RequestInterBtnHome(std::function<void(const InterBtnHomeReceiveData*)> done) {
    RedBagMgr::Instance().RequestInterBtnHome(std::move(done));
}

void RedPacketPort::ShowInterActionRed(Money redCoin, int wxCoin) {
    Ui().Show<WinInterActionRed>(WinInterActionRedData{redCoin, wxCoin});
}

}  // namespace tessaly
