#pragma once

#include <any>
#include <concepts>
#include <string_view>

#include "framework/core/system.h"
#include "framework/process/finite_state_machine.h"

namespace tessaly {

// A stage of the game's control flow. It has no transitions, so it ends only on request.
class ProcessBase : public IFSMState {};

// Runs one process at a time. A process is made on first use, by its default constructor, and kept.
class IProcessManager : public ISystem {
public:
    template <std::derived_from<ProcessBase> T>
    void AddProcess() {
        Machine().GetState<T>();
    }

    template <std::derived_from<ProcessBase> T>
    void RemoveProcess() {
        Machine().RemoveState<T>();
    }

    // Exits the active process and enters the `T` before it returns.
    template <std::derived_from<ProcessBase> T>
    void ChangeProcess(const std::any& context = {}) {
        Machine().ChangeState<T>(context);
    }

protected:
    virtual FiniteStateMachine& Machine() = 0;
};

class ProcessManager final : public IProcessManager {
public:
    [[nodiscard]] std::string_view Name() const override { return "ProcessManager"; }
    [[nodiscard]] int Priority() const override { return 8; }
    void Update(float deltaTime) override { processMachine.Update(deltaTime); }
    // The processes are destroyed, and the active one gets no OnExit.
    void Terminate() override { processMachine.Clear(); }

private:
    FiniteStateMachine& Machine() override { return processMachine; }

    FiniteStateMachine processMachine;
};

}  // namespace tessaly
