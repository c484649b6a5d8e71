/*
 * Tests the process manager and its state machine by letting states and transitions append words
 * to one shared string. Comparing the whole string checks the order and the number of calls
 * together. Stage reports its construction, entry, update and exit, and Door reports when it is
 * taken.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/app.h"
#include "framework/core/app_static.h"
#include "framework/process/finite_state_machine.h"
#include "framework/process/process_manager.h"
#include "support/framework_fixture.h"

namespace tessaly {
namespace {

// Must still be readable after App::Terminate, as the first test compares it there.
std::string& Story() {
    return AppStatic<std::string>::Get();
}
// Empties the story while reading it, so the next comparison covers just what came after.
std::string TakeStory() {
    return std::exchange(Story(), {});
}

// The letter makes each stage a class of its own, which matters because a machine holds one state
// per class.
template <char kName>
struct Stage final : ProcessBase {
    Stage() { Tell("new"); }
    void OnEnter(const std::any& context) override {
        // A context must hold an int, or any_cast throws. With 1 the word is enter1, and without a
        // context it is enter.
        Tell(context.has_value() ? "enter" + std::to_string(std::any_cast<int>(context)) : "enter");
    }
    void OnUpdate(float) override { Tell("update"); }
    void OnExit() override { Tell("exit"); }
    std::span<IFSMTransition* const> Transitions() override { return transitions; }

    // The parentheses join the literal to a std::string first; adding the char kName directly to
    // the literal would be pointer arithmetic.
    static void Tell(const std::string& what) { Story() += kName + ("." + what) + " "; }

    // Not owned: the doors must outlive the machine's use of them.
    std::vector<IFSMTransition*> transitions;
};
using A = Stage<'A'>;
using B = Stage<'B'>;

struct Door final : IFSMTransition {
    Door(bool isOpen, int doorNumber) : open(isOpen), number(doorNumber) {}
    bool IsValid() override { return open; }
    StateType GetNextState() override { return StateType::Of<B>(); }
    // Reaches the next state as its context, so B.enter2 in a story names the door that fired.
    std::any GetNextStateData() override { return number; }
    void OnTransition() override { Story() += "door "; }

    bool open;
    int number;
};

using Processes = FrameworkFixture;

TEST_F(Processes, AreMadeOnceChangedOnRequestAndNotExitedAtTheEnd) {
    auto& processes = System<IProcessManager>();
    processes.AddProcess<B>();
    processes.AddProcess<B>();
    processes.ChangeProcess<A>(1);
    // Changing to the class that is already active exits and enters it again with the new data,
    // but does not construct it again.
    processes.ChangeProcess<A>(2);
    processes.ChangeProcess<B>();
    Step();
    App::Terminate();
    EXPECT_EQ(TakeStory(), "B.new A.new A.enter1 A.exit A.enter2 A.exit B.enter B.update ");
}

TEST_F(Processes, ARemovedOneStaysActiveAndIsThenMadeAnew) {
    auto& processes = System<IProcessManager>();
    processes.ChangeProcess<A>();
    // The removed A still gets its update, and its exit at the next change. That change then makes
    // a second A, as the first is no longer registered.
    processes.RemoveProcess<A>();
    Step();
    processes.ChangeProcess<A>();
    EXPECT_EQ(TakeStory(), "A.new A.enter A.update A.exit A.new A.enter ");
}

TEST_F(Processes, TheFirstValidTransitionFiresInPlaceOfTheUpdate) {
    Door shut(false, 1), first(true, 2), second(true, 3);
    FiniteStateMachine machine;
    machine.GetState<A>().transitions = {&shut, &first, &second};
    // Stop holds back updates but not changes: A is still entered, and the Update after it adds
    // nothing.
    machine.Stop();
    machine.ChangeState<A>();
    machine.Update(0);
    EXPECT_EQ(TakeStory(), "A.new A.enter ");

    machine.Resume();
    machine.Update(0);
    // The transition speaks before the old state exits, and neither state is updated in that pass.
    // The shut door is passed over, and the second open one is not taken.
    EXPECT_EQ(TakeStory(), "door A.exit B.new B.enter2 ");
}

TEST_F(Processes, AMachineKeepsOneStateOfEachClass) {
    FiniteStateMachine machine;
    auto state = std::make_unique<A>();
    const A* first = state.get();
    machine.AddState(std::move(state));
    // A duplicate is quietly dropped here, whereas the constructor below throws on one.
    machine.AddState(std::make_unique<A>());
    EXPECT_EQ(&machine.GetState<A>(), first);
    EXPECT_FALSE(machine.HasState<B>());

    std::vector<std::unique_ptr<IFSMState>> twins;
    twins.push_back(std::make_unique<A>());
    twins.push_back(std::make_unique<A>());
    EXPECT_THROW(FiniteStateMachine{std::move(twins)}, std::invalid_argument);
}

TEST_F(Processes, AStateMayClearItsOwnMachine) {
    struct Quitter final : IFSMState {
        explicit Quitter(FiniteStateMachine& owner) : machine(owner) {}
        void OnEnter(const std::any&) override {
            // Clear runs while this object's own method is active. The machine must keep the state
            // alive until OnEnter returns, because the next line reads its member farewell.
            machine.Clear();
            Story() = farewell;
        }
        FiniteStateMachine& machine;
        std::string farewell = "still here";
    };
    FiniteStateMachine machine;
    // Quitter has no default constructor, so the machine cannot make it on demand as it does A.
    EXPECT_THROW(machine.ChangeState<Quitter>(), std::logic_error);

    machine.AddState(std::make_unique<Quitter>(machine));
    machine.ChangeState<Quitter>();
    EXPECT_EQ(Story(), "still here");
    EXPECT_EQ(machine.ActiveState(), nullptr);
}

}  // namespace
}  // namespace tessaly
