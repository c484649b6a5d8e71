#pragma once

#include <any>
#include <concepts>
#include <map>
#include <memory>
#include <span>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace tessaly {

class IFSMTransition;

class IFSMState {
public:
    virtual ~IFSMState() = default;

    virtual void OnEnter(const std::any& context) = 0;
    // On each update of the machine in which no transition fires.
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnExit() {}
    // Read on every update; the first valid one fires.
    [[nodiscard]] virtual std::span<IFSMTransition* const> Transitions() { return {}; }
};

// A state's class as a value.
struct StateType {
    std::type_index id;
    // Null for a class without a default constructor.
    std::unique_ptr<IFSMState> (*create)() = nullptr;

    template <std::derived_from<IFSMState> T>
    [[nodiscard]] static StateType Of() {
        if constexpr (std::is_default_constructible_v<T>) {
            return {typeid(T), []() -> std::unique_ptr<IFSMState> { return std::make_unique<T>(); }};
        } else {
            return {typeid(T)};
        }
    }
};

class IFSMTransition {
public:
    virtual ~IFSMTransition() = default;

    [[nodiscard]] virtual bool IsValid() = 0;
    [[nodiscard]] virtual StateType GetNextState() = 0;
    // The context for the next state's OnEnter.
    [[nodiscard]] virtual std::any GetNextStateData() = 0;
    // Comes before the old state's OnExit.
    virtual void OnTransition() = 0;
};

// Keeps one object for each state class and switches between them. A state may change, remove or clear states from
// inside its own hooks. Nothing that a hook throws is caught.
class FiniteStateMachine {
public:
    FiniteStateMachine() = default;
    // Throws std::invalid_argument for two states of one class.
    explicit FiniteStateMachine(std::vector<std::unique_ptr<IFSMState>> states);

    void Update(float deltaTime);

    // Ignored when a state of that class is there already.
    void AddState(std::unique_ptr<IFSMState> state);

    template <class T>
    [[nodiscard]] bool HasState() const {
        return stateDic.contains(typeid(T));
    }

    // An active state stays active.
    template <class T>
    void RemoveState() {
        stateDic.erase(typeid(T));
    }

    // Makes a state that is missing; throws std::logic_error when its class has no default constructor.
    template <class T>
    T& GetState() {
        return static_cast<T&>(GetState(StateType::Of<T>()));
    }
    IFSMState& GetState(const StateType& type) { return *Obtain(type); }

    // Exits the active state, even if it is a `T`, and enters the `T` before it returns. It works while stopped, too.
    template <class T>
    void ChangeState(const std::any& context = {}) {
        ChangeState(StateType::Of<T>(), context);
    }
    void ChangeState(const StateType& type, const std::any& context);

    // Null before the first change.
    [[nodiscard]] IFSMState* ActiveState() const { return activeState.get(); }

    // Freezes updates until Resume.
    void Stop() { pause = true; }
    void Resume() { pause = false; }
    // Drops every state, and calls no OnExit.
    void Clear();

private:
    // Shared so that a state outlives its removal for as long as it is active or running.
    using State = std::shared_ptr<IFSMState>;

    State Obtain(const StateType& type);
    void Follow(IFSMState& from, IFSMTransition& transition);

    std::map<std::type_index, State> stateDic;
    State activeState;
    bool pause = false;
};

}  // namespace tessaly
