/*
 * Switches between state objects kept in a map by class. Update either follows the first valid
 * transition or updates the active state, not both; Follow and ChangeState share the order exit,
 * obtain, make active, enter. Hooks may call back into the machine, so a local shared pointer
 * holds the state whose hook is running.
 */
#include "framework/process/finite_state_machine.h"

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tessaly {

FiniteStateMachine::FiniteStateMachine(std::vector<std::unique_ptr<IFSMState>> states) {
    for (auto& state : states) AddState(std::move(state));
    // Moving the elements out leaves the vector's size as it was, so a null entry, which AddState
    // skips, fails this test too: one state and one null compare as 1 and 2.
    if (stateDic.size() != states.size()) throw std::invalid_argument("a state machine takes one state of each class");
}

void FiniteStateMachine::Update(float deltaTime) {
    const State current = activeState;
    if (pause || !current) return;
    for (IFSMTransition* transition : current->Transitions()) {
        if (transition->IsValid()) return Follow(*current, *transition);
    }
    current->OnUpdate(deltaTime);
}

void FiniteStateMachine::Follow(IFSMState& from, IFSMTransition& transition) {
    transition.OnTransition();
    from.OnExit();
    // Made active before OnEnter, so that a change asked for inside OnEnter exits this state and
    // not the old one.
    const State next = activeState = Obtain(transition.GetNextState());
    next->OnEnter(transition.GetNextStateData());
}

void FiniteStateMachine::AddState(std::unique_ptr<IFSMState> state) {
    if (!state) return;
    const IFSMState& object = *state;
    stateDic.try_emplace(typeid(object), std::move(state));
}

void FiniteStateMachine::ChangeState(const StateType& type, const std::any& context) {
    const State previous = activeState;
    if (previous) previous->OnExit();
    const State next = activeState = Obtain(type);
    next->OnEnter(context);
}

void FiniteStateMachine::Clear() {
    activeState.reset();
    stateDic.clear();
}

FiniteStateMachine::State FiniteStateMachine::Obtain(const StateType& type) {
    if (const auto found = stateDic.find(type.id); found != stateDic.end()) return found->second;
    if (type.create == nullptr) {
        throw std::logic_error(std::string("a state without a default constructor was not added: ") + type.id.name());
    }
    return stateDic.emplace(type.id, type.create()).first->second;
}

}  // namespace tessaly
