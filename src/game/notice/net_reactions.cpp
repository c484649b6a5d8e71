/*
 * Translates what the server client reports into calls on the player's state and on the notices.
 * Once a restart has been asked for, restartAsked stays set and later failures raise no outage
 * toast.
 */
#include "game/notice/net_reactions.h"

#include <cstdint>

#include "game/net/net_listener.h"
#include "game/notice/notice_mgr.h"
#include "game/notice/win_tip.h"
#include "game/state/game_mgr.h"

namespace tessaly {
namespace {

constexpr char kDisconnected[] = "已经和服务器断开连接,请重启游戏后继续游戏";
constexpr char kVersionOutdated[] = "为了您更好的体验,游戏版本已更新,请重启游戏后继续游戏";
constexpr char kOutage[] = "网络异常，正在重试";

}  // namespace

std::int64_t NetReactions::RequestTime() {
    return GameMgr::Instance().NowTime();
}

void NetReactions::OnNetEvent(NetEvent event) {
    GameMgr& player = GameMgr::Instance();
    switch (event) {
        case NetEvent::kReplyRead:
            player.OnReplyRead();
            NoticeMgr::Instance().OnReplyRead();
            return;
        case NetEvent::kReplyLost:
        case NetEvent::kReplyUnusable:
            // A missing or unreadable reply does not tell whether the server carried out the
            // request, so the balances are doubted even when no toast follows.
            player.DoubtBalances();
            // Before the login, the loading screen says what went wrong with it.
            if (!restartAsked && player.RemoteData().LoginTime > 0) NoticeMgr::Instance().ShowOutage(kOutage);
            return;
        case NetEvent::kReplyOvertaken:
            // The server did answer here, so there is no outage to tell; only the figures may be
            // old.
            player.DoubtBalances();
            return;
        case NetEvent::kSessionLost:
            restartAsked = true;
            return WinTip::AskForRestart(kDisconnected);
        case NetEvent::kVersionOutdated:
            restartAsked = true;
            return WinTip::AskForRestart(kVersionOutdated);
    }
}

}  // namespace tessaly
