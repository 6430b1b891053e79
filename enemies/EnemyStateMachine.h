#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/state_machine/AbstractStateMachine.h"
#include "core/state_machine/StateTransition.h"
#include "enemies/EnemyController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "gameplay/character/ICharacterBehaviour.h"

namespace Lumaris::Enemy {

// The machine of one enemy kind: it finds the kind's behaviour on its object and reads its transitions
// from a table, one row per (test, next state) in priority order, tested every frame after the update.
template <typename TState, typename TEnemy>
class EnemyStateMachine : public AbstractStateMachine<TState> {
public:
    using StateType = TState;

    struct Row {
        std::function<bool()> test;
        TState next;
    };

    Engine::Ref<Engine::GameObject> GrayRing;

    TEnemy* EnemyBehavior() const { return enemy; }

    void Awake() override {
        enemy = this->template GetComponent<TEnemy>();
        if (enemy) {
            RegisterStates();
        }
    }

    void StartMachine() override {
        this->startState = startStateValue;
        AbstractStateMachine<TState>::StartMachine();
    }

    TState startStateValue{};

protected:
    // Fills the states and their tables; runs once the enemy is known.
    virtual void RegisterStates() = 0;

    void AddState(TState state, std::shared_ptr<IStateBehavior> behaviour, std::initializer_list<Row> rows) {
        typename AbstractStateMachine<TState>::StateCase stateCase;
        stateCase.state = std::move(behaviour);
        for (const Row& row : rows) {
            stateCase.transitions.emplace_back(
                [test = row.test, next = row.next](TState& nextState) {
                    if (!test()) {
                        return false;
                    }
                    nextState = next;
                    return true;
                },
                StateTransitionType::Independent);
        }
        this->states[state] = std::move(stateCase);
    }

    // A row tested only when the state reports it is finished.
    void AddFinishRow(TState state, TState next) {
        this->states[state].transitions.emplace_back(
            [next](TState& nextState) {
                nextState = next;
                return true;
            },
            StateTransitionType::OnFinish);
    }

    // Seen, or hit while a hit alone still makes an enemy notice the player.
    bool Noticed() const {
        return enemy->IsTargetInVisionRange() ||
               (enemy->HasTakenDamage && !Ironpact::EnemyController::IgnoreAttackAfterDamage);
    }
    bool PlayerDead() const { return !enemy->CharacterBehaviour() || enemy->CharacterBehaviour()->IsDead(); }

    void HideGrayRing() {
        if (GrayRing) {
            GrayRing->SetActive(false);
        }
    }
    // A patrol ends once the player is noticed; the grey ring marks only an enemy that has not.
    bool NoticedHidingGrayRing() {
        if (!Noticed()) {
            return false;
        }
        HideGrayRing();
        return true;
    }

    TEnemy* enemy = nullptr;
};

}  // namespace Lumaris::Enemy
