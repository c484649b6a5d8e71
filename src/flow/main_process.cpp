/*
 * Holds the machine of the main states and opens the lobby when four preparations are done, in
 * whatever order they finish. OnEnter subscribes one handler per event and keeps it in the awaited
 * list; OnPrepareCompleted takes out the one that came, and an empty list means the lobby can be
 * entered.
 */
#include "flow/main_process.h"
#include "flow/loading_scene.h"

#include <fmt/core.h>

#include <algorithm>
#include <any>
#include <array>
#include <memory>

#include "flow/main_states.h"
#include "framework/core/log_util.h"
#include "framework/events/event.h"
#include "framework/process/finite_state_machine.h"
#include "game/util/services.h"
#include "sdk/tavo.h"
#include "sdk/tavo_config.h"

namespace tessaly {
namespace {

constexpr std::array<EventKey, 4> kReadinessEvents{
    EventDefine::LoginServerSuccess, EventDefine::ServerDataSyncCompleted, EventDefine::TAVO_UMSCONFIG_SUCCESS,
    EventDefine::TAVO_LAUNCH_SPLASHAD_OVER};

}  // namespace

void MainProcess::OnEnter(const std::any& /*context*/) {
    mainMachine = std::make_unique<FiniteStateMachine>();
    AddGameState();
    ChangeMainState<MainInitState>(*mainMachine);
    for (const EventKey event : kReadinessEvents) {
        // The handler is stored because Unsubscribe needs it again.
        awaited.push_back({event, [this, event] { OnPrepareCompleted(event); }});
        Events().Subscribe(event, awaited.back().handler);
    }
    // The configuration may have arrived before this process listened, so it is counted by hand.
    // This has to follow the loop, as OnPrepareCompleted looks the event up in the list.
    if (Tavo::TavoConfig().ConfigJObject() != nullptr) OnPrepareCompleted(EventDefine::TAVO_UMSCONFIG_SUCCESS);
}

void MainProcess::OnUpdate(float deltaTime) {
    if (mainMachine) mainMachine->Update(deltaTime);
}

void MainProcess::OnExit() {
    // The handlers use the machine, so they are removed before it is destroyed.
    for (const auto& [event, handler] : awaited) Events().Unsubscribe(event, handler);
    awaited.clear();
    mainMachine.reset();
}

void MainProcess::AddGameState() {
    mainMachine->AddState(std::make_unique<MainInitState>());
    mainMachine->AddState(std::make_unique<MainLoginState>());
    mainMachine->AddState(std::make_unique<MainEnterLobbyState>());
    mainMachine->AddState(std::make_unique<MainLobbyState>());
    mainMachine->AddState(std::make_unique<MainGameState>());
    mainMachine->AddState(std::make_unique<MainSettlementState>());
}

// Each event is listened to only until it has come, so a repeated one cannot stand in for another.
void MainProcess::OnPrepareCompleted(EventKey event) {
    // The event must still be in the list, as the result of the search is used unchecked.
    const auto subscription = std::ranges::find(awaited, event, &Subscription::event);
    Events().Unsubscribe(event, subscription->handler);
    awaited.erase(subscription);
    // Logs how many have come: with three of the four still awaited it prints 1.
    LogUtil::Log(fmt::format("MainProcess::OnPrepareCompleted-> {} param: {}", kReadinessEvents.size() - awaited.size(),
                             event.value));
    if (awaited.empty()) ChangeMainState<MainEnterLobbyState>(*mainMachine);
}

}  // namespace tessaly
