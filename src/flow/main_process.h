#pragma once

#include <any>
#include <memory>
#include <vector>

#include "framework/events/event.h"
#include "framework/events/event_manager.h"
#include "framework/process/finite_state_machine.h"
#include "framework/process/process_manager.h"

namespace tessaly {

// The process in which the game stays. Its states load the interface and log in; it enters the lobby once four
// different things have happened: the login, the data sync, the remote configuration and the end of the splash ad.
class MainProcess final : public ProcessBase {
public:
    void OnEnter(const std::any& context) override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;

private:
    struct Subscription {
        EventKey event;
        EventDelegate handler;
    };

    void AddGameState();
    void OnPrepareCompleted(EventKey event);

    std::unique_ptr<FiniteStateMachine> mainMachine;
    std::vector<Subscription> awaited;
};

}  // namespace tessaly
