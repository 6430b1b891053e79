/*
 * Times 1000 three-state enemy machines, once through direct Update calls and once through whole
 * engine frames. EnemyMachine fills its state table from TimedState objects, whose frame counters
 * stand in for game conditions and drive the transitions. MakeEnemies creates, builds and starts
 * the machines before timing begins. Both benchmarks end by shutting the runtime down, which the
 * next one relies on for an empty scene.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/state_machine/AbstractStateMachine.h"
#include "core/state_machine/StateBehavior.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace {

using namespace Lumaris;

enum class EnemyState { Patrol, Chase, Attack };

// Declared ahead because TimedState names the machine as its template argument, while the
// machine's Build in turn creates TimedState objects.
class EnemyMachine;

// Counts frames and finishes after a few, like an attack that ends after its animation.
class TimedState : public StateBehavior<EnemyMachine> {
public:
    TimedState(EnemyMachine* machine, int length) : StateBehavior(machine), length_(length) {}
    void OnStart() override { frames_ = 0; }
    void OnUpdate() override {
        // Equality makes the state report its end once per start: with length 20 it fires on the
        // 20th update and not on the 21st. OnStart resets the count, so it can fire again on the
        // next visit.
        if (++frames_ == length_) {
            InvokeOnFinished();
        }
    }
    int frames() const { return frames_; }

private:
    int length_;
    int frames_ = 0;
};

// Patrol -> Chase when "close", Chase -> Attack when "in range", Attack -> Chase when it finishes.
class EnemyMachine : public AbstractStateMachine<EnemyState> {
public:
    // Must run before StartMachine, as it fills the table and the start state. The phase staggers
    // the machines: the patrol test first passes at 31 frames for phase 0 and at 47 for phase 16.
    void Build(int phase) {
        // A million frames is far beyond the counts tested below, so patrol and chase are left
        // through their conditions, not by finishing.
        auto patrol = std::make_shared<TimedState>(this, 1000000);
        auto chase = std::make_shared<TimedState>(this, 1000000);
        auto attack = std::make_shared<TimedState>(this, 20);
        // The conditions capture raw pointers; the shared pointers stored in the same table
        // entries keep the states alive for them.
        TimedState* patrolState = patrol.get();
        TimedState* chaseState = chase.get();
        states[EnemyState::Patrol] = StateCase{patrol, {Transition(EnemyState::Chase, [patrolState, phase] {
                                                   return patrolState->frames() > 30 + phase;
                                               })}};
        // The attack test passes at 41 frames. The patrol test is always false, so it adds a
        // condition to check but no way back.
        states[EnemyState::Chase] =
            StateCase{chase,
                      {Transition(EnemyState::Attack, [chaseState] { return chaseState->frames() > 40; }),
                       Transition(EnemyState::Patrol, [] { return false; })}};
        // The condition always agrees, so the end of the attack alone decides when the chase
        // resumes.
        states[EnemyState::Attack] = StateCase{attack,
                                               {StateTransition<EnemyState>(
                                                   [](EnemyState& next) {
                                                       next = EnemyState::Chase;
                                                       return true;
                                                   },
                                                   StateTransitionType::OnFinish)}};
        startState = EnemyState::Patrol;
    }

private:
    template <typename Test>
    static StateTransition<EnemyState> Transition(EnemyState target, Test test) {
        // The target is written even when the test fails, so it means something only if true is
        // returned.
        return StateTransition<EnemyState>(
            [target, test](EnemyState& next) {
                next = target;
                return test();
            },
            StateTransitionType::Independent);
    }
};

// Phases repeat every 17 machines: of 1000, phases 0 to 13 get 59 machines each and 14 to 16 get
// 58. The returned pointers do not own the machines.
std::vector<EnemyMachine*> MakeEnemies(int count) {
    std::vector<EnemyMachine*> machines;
    for (int i = 0; i < count; ++i) {
        auto* machine = Engine::GameObject::Create("Enemy")->AddComponent<EnemyMachine>();
        machine->Build(i % 17);
        machine->StartMachine();
        machines.push_back(machine);
    }
    return machines;
}

// The machines' own work: one Update of each of 1000 machines.
void BM_StateMachineUpdate1000(benchmark::State& state) {
    const std::vector<EnemyMachine*> machines = MakeEnemies(1000);
    for (auto _ : state) {
        for (EnemyMachine* machine : machines) {
            machine->Update();
        }
    }
    Engine::Runtime::Shutdown();
}
BENCHMARK(BM_StateMachineUpdate1000);

// A whole engine frame with 1000 machines as the only behaviours.
void BM_StateMachineFrame1000(benchmark::State& state) {
    MakeEnemies(1000);
    for (auto _ : state) {
        Engine::Runtime::Step(1.0f / 60.0f);
    }
    Engine::Runtime::Shutdown();
}
BENCHMARK(BM_StateMachineFrame1000);

}  // namespace
