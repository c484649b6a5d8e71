/*
 * Forwards the port calls to `GameMediator` and `GuideMediator` and keeps no state of its own.
 * `TryMoveOut` alone adds a condition: the effect runs only while `CanUseMoveOut` holds, and it
 * spends no prop.
 */
#include "gameplay/gameplay_ports.h"

#include "gameplay/game_mediator.h"
#include "gameplay/guide/guide_mediator.h"

namespace tessaly {

void GameplayPorts::QuickPass() {
    GameMediator::Instance().QuickPass();
}

void GameplayPorts::TryMoveOut() {
    if (GameMediator::Instance().CanUseMoveOut()) GameMediator::Instance().MoveOut();
}

void GameplayPorts::Unlock() {
    GameMediator::Instance().Unlock();
}

int GameplayPorts::GetBlockTypeNum() {
    return GameMediator::Instance().GetBlockTypeNum();
}

bool GameplayPorts::IsGuiding() const {
    return GuideMediator::Instance().IsGuide;
}

int GameplayPorts::LevelCount() const {
    return GameMediator::LevelCount();
}

}  // namespace tessaly
