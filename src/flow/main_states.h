#pragma once

#include <any>
#include <string>

#include "framework/events/event.h"
#include "framework/net/net_result.h"
#include "framework/process/finite_state_machine.h"
#include "platform/base/lifetime.h"
#include "platform/engine/routine.h"

// The states of MainProcess, in the order in which the game passes through them.
namespace tessaly {

struct UserLoginNetReceiveData;

struct MainProcessStateContext {
    FiniteStateMachine* machine = nullptr;
    std::any data;
};

template <class State>
void ChangeMainState(FiniteStateMachine& machine) {
    machine.ChangeState<State>(MainProcessStateContext{&machine});
}

// A state that knows its machine while it is active. No state has transitions: every change is asked for.
class BaseMainState : public IFSMState {
public:
    void OnEnter(const std::any& context) override;
    void OnExit() override;

protected:
    FiniteStateMachine* mainMachine = nullptr;
    Lifetime visit;  // Ends when the state is left.
};

// Shows the loading screen and loads the packages of the first level, one in a frame.
class MainInitState final : public BaseMainState {
public:
    void OnEnter(const std::any& context) override;

private:
    engine::Routine Initialize(Lifetime::Token active);
    static engine::Routine Preload();
};

// Logs in. A server that cannot be reached is tried again for ever; a refusal is shown in a tip, and closing that
// tries again.
class MainLoginState final : public BaseMainState {
public:
    void OnEnter(const std::any& context) override;

private:
    void LoginServer();
    void OnLoginCompleted(const NetResult<UserLoginNetReceiveData>& result);
    void OfferRetry(const std::string& reason);
    static void SyncServerData();
    static void SendTavoData();
};

// Starts the services that need a logged-in player, and goes straight on.
class MainEnterLobbyState final : public BaseMainState {
public:
    void OnEnter(const std::any& context) override;
};

// Asks for the level. From here on gameplay leads, and this state stays active.
class MainLobbyState final : public BaseMainState {
public:
    void OnEnter(const std::any& context) override;
};

// A level and its settlement are run by gameplay itself, so these two are never entered.
class MainGameState final : public BaseMainState {};
class MainSettlementState final : public BaseMainState {};

namespace EventDefine {

// The preloading is over. Nothing listens.
inline constexpr BusEvent<> InitializeCompleted{1};
// The server has accepted the login. It carries its own name.
inline constexpr BusEvent<std::string> LoginServerSuccess{2};
// The player's data has been synchronised. It carries its own name.
inline constexpr BusEvent<std::string> ServerDataSyncCompleted{3};

}  // namespace EventDefine

}  // namespace tessaly
