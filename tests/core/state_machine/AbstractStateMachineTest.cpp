/*
 * Exercises a state machine by running small scripted enemy states and comparing the order in
 * which they start, update and end. A test registers states with their transitions, starts the
 * machine, and then advances the engine frame by frame or reports a finish by hand. The states
 * append to one journal owned by the fixture, so a switch nested inside a callback shows up as the
 * position of its entries. Registration has to come before StartMachine, because starting enters
 * the start state at once.
 */
#include "core/state_machine/AbstractStateMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/state_machine/StateBehavior.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace Lumaris {
namespace {

// The order matters because tests compare the numbers: Chase is 1 for GetCurentState, Flee is 3 in
// the error text, and Idle is the zero value.
enum class EnemyState { Idle, Chase, Attack, Flee };

using Journal = std::vector<std::string>;
using Transition = StateTransition<EnemyState>;

class TestMachine;

// A state that writes what happens to it into a shared journal and runs optional scripts.
class ScriptedState : public StateBehavior<TestMachine> {
public:
    // The journal is held by reference, so it has to outlive the state.
    ScriptedState(TestMachine* machine, std::string name, Journal& journal)
        : StateBehavior(machine), name_(std::move(name)), journal_(journal) {}

    // Two entries bracket the script, so whatever the script triggers lands between Start and
    // Started.
    void OnStart() override {
        journal_.push_back(name_ + ".Start");
        if (onStart) {
            onStart();
        }
        journal_.push_back(name_ + ".Started");
    }
    void OnUpdate() override {
        journal_.push_back(name_ + ".Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void OnEnd() override { journal_.push_back(name_ + ".End"); }
    // Lets a test report the finish from outside, between frames, as well as from within a script.
    void Finish() { InvokeOnFinished(); }

    // Scripts are set after registration, through the pointer AddState returns; an empty one is
    // skipped.
    std::function<void()> onStart;
    std::function<void()> onUpdate;

private:
    std::string name_;
    Journal& journal_;
};

class TestMachine : public AbstractStateMachine<EnemyState> {
public:
    // Writes straight into the states table, so a second call for the same state replaces the
    // first. The table and the caller share the behavior, which lets a test script it afterwards.
    std::shared_ptr<ScriptedState> AddState(EnemyState state, const std::string& name, Journal& journal,
                                            std::vector<Transition> transitions = {}) {
        auto behavior = std::make_shared<ScriptedState>(this, name, journal);
        states[state] = StateCase{behavior, std::move(transitions)};
        return behavior;
    }
    void SetStartState(EnemyState state) { startState = state; }
};

// The lambda captures next by value because the transition outlives this call.
Transition Always(EnemyState next, StateTransitionType type) {
    return Transition(
        [next](EnemyState& nextState) {
            nextState = next;
            return true;
        },
        type);
}

// Fails without writing, so the tests after it receive the proposed state unchanged.
Transition Never(StateTransitionType type) {
    return Transition([](EnemyState&) { return false; }, type);
}

class AbstractStateMachineTest : public ::testing::Test {
protected:
    // The object's name is quoted in the error text for an unregistered state.
    void SetUp() override { machine = Engine::GameObject::Create("Enemy")->AddComponent<TestMachine>(); }
    // Runs before the fixture's members are destroyed, so the journal still exists while the
    // engine shuts down.
    void TearDown() override { Engine::Runtime::Shutdown(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::Runtime::Step(1.0f / 60.0f);
        }
    }

    Journal journal;
    TestMachine* machine = nullptr;
};

// Finish is called between frames and switches at once: the End and Start entries appear without
// another Step, and Chase has no Update yet. The three frames before it leave Idle running,
// although its finish test would pass if it were tried.
TEST_F(AbstractStateMachineTest, StartStateWithoutPassingTestsUpdatesUntilItsFinishTestPasses) {
    auto idle = machine->AddState(EnemyState::Idle, "Idle", journal,
                                  {Always(EnemyState::Chase, StateTransitionType::OnFinish)});
    machine->AddState(EnemyState::Chase, "Chase", journal);
    machine->StartMachine();
    Frames(3);
    idle->Finish();

    EXPECT_EQ(journal, (Journal{"Idle.Start", "Idle.Started", "Idle.Update", "Idle.Update", "Idle.Update",
                                "Idle.End", "Chase.Start", "Chase.Started"}));
    EXPECT_EQ(machine->CurrentState(), EnemyState::Chase);
    EXPECT_EQ(machine->GetCurentState(), 1);
}

// Flee stands first but is tied to finishing, so a frame passes it over. The next test fails,
// Chase passes, and Attack behind it no longer counts.
TEST_F(AbstractStateMachineTest, FirstPassingIndependentTestWinsAndFinishTestsAreNotTriedPerFrame) {
    machine->AddState(
        EnemyState::Idle, "Idle", journal,
        {Always(EnemyState::Flee, StateTransitionType::OnFinish), Never(StateTransitionType::Independent),
         Always(EnemyState::Chase, StateTransitionType::Independent),
         Always(EnemyState::Attack, StateTransitionType::Independent)});
    machine->AddState(EnemyState::Chase, "Chase", journal);
    machine->AddState(EnemyState::Attack, "Attack", journal);
    machine->AddState(EnemyState::Flee, "Flee", journal);
    machine->StartMachine();
    Frames(1);

    EXPECT_EQ(machine->CurrentState(), EnemyState::Chase);
}

// Chase could move on to Attack straight away, but its own tests wait for the next frame. Two
// states that pass to each other therefore cannot loop within one frame.
TEST_F(AbstractStateMachineTest, AtMostOneIndependentSwitchPerFrame) {
    machine->AddState(EnemyState::Idle, "Idle", journal,
                      {Always(EnemyState::Chase, StateTransitionType::Independent)});
    machine->AddState(EnemyState::Chase, "Chase", journal,
                      {Always(EnemyState::Attack, StateTransitionType::Independent)});
    machine->AddState(EnemyState::Attack, "Attack", journal);
    machine->StartMachine();

    Frames(1);
    EXPECT_EQ(machine->CurrentState(), EnemyState::Chase);
    Frames(1);
    EXPECT_EQ(machine->CurrentState(), EnemyState::Attack);
}

// In the first frame the failing test receives Idle and writes Attack; the passing test receives
// Attack and writes nothing, so the machine goes to Attack. In the second frame Attack's only test
// receives Idle again and fails, so the machine stays.
TEST_F(AbstractStateMachineTest, NextStateCarriesOverBetweenTestsOfOneWalk) {
    std::vector<EnemyState> received;
    Transition writesButFails(
        [&](EnemyState& nextState) {
            received.push_back(nextState);
            nextState = EnemyState::Attack;
            return false;
        },
        StateTransitionType::Independent);
    Transition passesWithoutWriting(
        [&](EnemyState& nextState) {
            received.push_back(nextState);
            return true;
        },
        StateTransitionType::Independent);
    machine->AddState(EnemyState::Idle, "Idle", journal, {writesButFails, passesWithoutWriting});
    machine->AddState(EnemyState::Attack, "Attack", journal, {writesButFails});
    machine->StartMachine();
    Frames(2);

    // Each walk starts again from the zero state.
    EXPECT_EQ(received, (std::vector<EnemyState>{EnemyState::Idle, EnemyState::Attack, EnemyState::Idle}));
    EXPECT_EQ(machine->CurrentState(), EnemyState::Attack);
}

// The switch runs inside the Finish call, so Idle has ended and Chase has fully started before
// Idle's own OnStart writes Started. Code after a finish report in OnStart thus runs in a state
// that is no longer current.
TEST_F(AbstractStateMachineTest, FinishInsideOnStartSwitchesBeforeOnStartReturns) {
    auto idle = machine->AddState(EnemyState::Idle, "Idle", journal,
                                  {Always(EnemyState::Chase, StateTransitionType::OnFinish)});
    machine->AddState(EnemyState::Chase, "Chase", journal);
    // Capturing by reference keeps the state from holding a shared pointer to itself, which would
    // never be released.
    idle->onStart = [&] { idle->Finish(); };
    machine->StartMachine();

    EXPECT_EQ(journal, (Journal{"Idle.Start", "Idle.End", "Chase.Start", "Chase.Started", "Idle.Started"}));
    EXPECT_EQ(machine->CurrentState(), EnemyState::Chase);
}

// Finish moves the machine to Chase during the update. The frame then still walks the tests of
// Idle, the state it updated, so Attack follows and Chase ends without an Update of its own.
TEST_F(AbstractStateMachineTest, FinishInsideOnUpdateStillWalksTheUpdatedStatesTests) {
    auto idle = machine->AddState(EnemyState::Idle, "Idle", journal,
                                  {Always(EnemyState::Chase, StateTransitionType::OnFinish),
                                   Always(EnemyState::Attack, StateTransitionType::Independent)});
    machine->AddState(EnemyState::Chase, "Chase", journal);
    machine->AddState(EnemyState::Attack, "Attack", journal);
    idle->onUpdate = [&] { idle->Finish(); };
    machine->StartMachine();
    // Drops the entries from starting Idle, so the comparison covers the one frame alone.
    journal.clear();
    Frames(1);

    EXPECT_EQ(journal, (Journal{"Idle.Update", "Idle.End", "Chase.Start", "Chase.Started", "Chase.End",
                                "Attack.Start", "Attack.Started"}));
    EXPECT_EQ(machine->CurrentState(), EnemyState::Attack);
}

// A switch to the same state is not skipped: it runs End and Start again. The second Finish shows
// that the restarted state still has its finish report connected.
TEST_F(AbstractStateMachineTest, SwitchingToTheCurrentStateRestartsIt) {
    auto idle = machine->AddState(EnemyState::Idle, "Idle", journal,
                                  {Always(EnemyState::Idle, StateTransitionType::OnFinish)});
    machine->StartMachine();
    idle->Finish();
    idle->Finish();

    EXPECT_EQ(journal, (Journal{"Idle.Start", "Idle.Started", "Idle.End", "Idle.Start", "Idle.Started",
                                "Idle.End", "Idle.Start", "Idle.Started"}));
}

// Idle's test would pass at the end of the frame, yet stopping ends Idle and no switch follows.
// The current state still reads Idle, and the second frame adds nothing.
TEST_F(AbstractStateMachineTest, StopInsideOnUpdateSkipsThatFramesTests) {
    auto idle = machine->AddState(EnemyState::Idle, "Idle", journal,
                                  {Always(EnemyState::Chase, StateTransitionType::Independent)});
    machine->AddState(EnemyState::Chase, "Chase", journal);
    idle->onUpdate = [&] { machine->StopMachine(); };
    machine->StartMachine();
    Frames(2);

    EXPECT_EQ(journal, (Journal{"Idle.Start", "Idle.Started", "Idle.Update", "Idle.End"}));
    EXPECT_FALSE(machine->IsPlaying());
    EXPECT_EQ(machine->CurrentState(), EnemyState::Idle);
}

TEST_F(AbstractStateMachineTest, AfterStopNothingRunsAndFinishReportsAreIgnored) {
    // Counts calls of the test itself, so the check covers more than a missing switch: after the
    // stop the test is not even asked.
    int finishTests = 0;
    auto idle = machine->AddState(EnemyState::Idle, "Idle", journal,
                                  {Transition(
                                      [&](EnemyState& nextState) {
                                          ++finishTests;
                                          nextState = EnemyState::Chase;
                                          return true;
                                      },
                                      StateTransitionType::OnFinish)});
    machine->AddState(EnemyState::Chase, "Chase", journal);
    machine->StartMachine();
    Frames(1);
    machine->StopMachine();
    Frames(2);
    idle->Finish();

    EXPECT_EQ(journal, (Journal{"Idle.Start", "Idle.Started", "Idle.Update", "Idle.End"}));
    EXPECT_EQ(finishTests, 0);
    EXPECT_EQ(machine->CurrentState(), EnemyState::Idle);
}

// The missing state is found only when the switch is tried. Idle has ended by then, and the later
// frames add neither entries nor messages.
TEST_F(AbstractStateMachineTest, UnregisteredStateIsReportedAndStopsTheMachine) {
    Engine::LogCapture log;
    machine->AddState(EnemyState::Idle, "Idle", journal,
                      {Always(EnemyState::Flee, StateTransitionType::Independent)});
    machine->StartMachine();
    Frames(3);

    EXPECT_EQ(journal, (Journal{"Idle.Start", "Idle.Started", "Idle.Update", "Idle.End"}));
    EXPECT_FALSE(machine->IsPlaying());
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[StateMachine]: State 3 is not registered in the state machine of "
                                        "'Enemy'. The machine has been stopped."}));
}

// Nothing is registered, so starting already fails. The frame after it must not report the error a
// second time.
TEST_F(AbstractStateMachineTest, UnregisteredStartStateIsReported) {
    Engine::LogCapture log;
    machine->StartMachine();
    Frames(1);

    EXPECT_FALSE(machine->IsPlaying());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
}

}  // namespace
}  // namespace Lumaris
