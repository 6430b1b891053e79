/*
 * Builds the walkable mesh of a room and tells those waiting for it. Initialise sets up the
 * surface, RecalculateNavMesh starts a tween case that follows the build, and its completion runs
 * FinishRebuild, which calls the agents, then the event, then the rebuild callbacks. All state is
 * static and shared between rooms, so Reset has to run before the next room registers its agents.
 */
#include "gameplay/navigation/NavMeshController.h"

#include "core/physics/PhysicsHelper.h"
#include "core/tween/Tween.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/GameObject.h"
#include "gameplay/navigation/NavMeshSurfaceTweenCase.h"

namespace Lumaris::LevelSystem {
namespace {

constexpr int kAgentTypeID = 0;

// The agent the surface is built for: the navigation settings record of agent type 0, when the game's
// records hold one.
Engine::NavMeshBuildSettings AgentSettings() {
    if (Engine::AssetDatabase* database = Engine::AssetDatabase::Main()) {
        for (const Engine::NavMeshBuildSettings* settings :
             database->GetAll<Engine::NavMeshBuildSettings>()) {
            if (settings->agentTypeID == kAgentTypeID) {
                return *settings;
            }
        }
    }
    // Without a database or a matching record, default settings are used.
    return {};
}

}  // namespace

void NavMeshController::Initialise(Engine::GameObject* parentObject, Engine::NavMeshData* navMeshData) {
    // A scene left during a rebuild must not leave it marked running: the new scene's rebuild would
    // then never start nor call back.
    Reset();
    auto* surface = parentObject->AddComponent<Engine::NavMeshSurface>();
    // The surface stays off until its settings and mesh data are all in place.
    surface->SetEnabled(false);
    surface->agentSettings = AgentSettings();
    surface->agentSettings.agentTypeID = kAgentTypeID;
    surface->collectObjects = Engine::CollectObjects::Children;
    // The mask has one bit per layer, so a layer number of 3 would give 8.
    surface->layerMask = 1 << PhysicsHelper::LAYER_GROUND();
    surface->defaultArea = 0;
    surface->overrideVoxelSize = true;
    surface->voxelSize = 0.2f;
    surface->minRegionArea = 2.0f;
    surface->buildHeightMesh = false;
    surface->SetNavMeshData(navMeshData);
    surface->SetEnabled(true);
    navMeshSurface = surface;
}

void NavMeshController::RecalculateNavMesh(std::function<void()> simpleCallback) {
    Engine::NavMeshSurface* surface = navMeshSurface.Get();
    if (!surface) {
        return;
    }
    // Stored before the check for a running rebuild, so a callback handed in meanwhile is still
    // called when that rebuild ends.
    if (simpleCallback) {
        rebuildCallbacks.push_back(std::move(simpleCallback));
    }
    if (navMeshRecalculating) {
        return;
    }
    navMeshRecalculating = true;
    auto tweenCase = std::make_shared<NavMeshSurfaceTweenCase>(*surface);
    tweenCase->OnComplete([] { FinishRebuild(); });
    navMeshTweenCase = tweenCase;
    tweenCase->StartTween();
}

void NavMeshController::FinishRebuild() {
    OnRecalculationFinished();
    // The list is emptied before the calls, so a callback that starts another rebuild adds to a
    // fresh list. The running flag is already down by then, so that rebuild can start.
    const auto callbacks = std::move(rebuildCallbacks);
    rebuildCallbacks.clear();
    for (const auto& callback : callbacks) {
        callback();
    }
}

void NavMeshController::OnRecalculationFinished() {
    // Raised before the agents are called, so an agent registered during the loop is served at
    // once by Subscribe. The list itself is kept: its agents are called again after a later
    // rebuild unless ClearAgents or Reset comes between.
    isNavMeshCalculated = true;
    const auto agents = navMeshAgents;  // agents may register more while they are called
    for (const WaitingAgent& waiting : agents) {
        Call(waiting);
    }
    navMeshRecalculating = false;
    navMeshTweenCase.reset();
    OnNavMeshRecalculated.Invoke();
}

void NavMeshController::Call(const WaitingAgent& waiting) {
    // A null owner alone is not enough to skip, because plain agents have none either; the flag
    // tells a destroyed scene object from a plain agent.
    if (waiting.isSceneObject && !waiting.owner.Get()) {
        return;
    }
    waiting.agent->OnNavMeshUpdated();
}

void NavMeshController::Subscribe(WaitingAgent waiting) {
    if (isNavMeshCalculated) {
        Call(waiting);
    } else {
        navMeshAgents.push_back(std::move(waiting));
    }
}

void NavMeshController::InvokeOrSubscribe(INavMeshAgent* navMeshAgent) {
    if (!navMeshAgent) {
        return;
    }
    auto* object = dynamic_cast<Engine::Object*>(navMeshAgent);
    Subscribe({navMeshAgent, object != nullptr, object, nullptr});
}

void NavMeshController::InvokeOrSubscribe(std::shared_ptr<INavMeshAgent> navMeshAgent) {
    if (!navMeshAgent) {
        return;
    }
    // The raw pointer is taken first, since the move leaves navMeshAgent empty.
    INavMeshAgent* agent = navMeshAgent.get();
    Subscribe({agent, false, nullptr, std::move(navMeshAgent)});
}

// Killing the tween case detaches the controller from the build; the build itself is cancelled
// only when dropResult is set.
void NavMeshController::KillRebuild(bool dropResult) {
    if (navMeshTweenCase) {
        navMeshTweenCase->Kill();
        navMeshTweenCase.reset();
    }
    // A build the worker finishes after a reset belongs to the old room.
    Engine::NavMeshSurface* surface = navMeshSurface.Get();
    if (dropResult && surface) {
        surface->CancelUpdate();
    }
}

// Declares the mesh ready without waiting for the build, so that waiting agents and callbacks run
// now. Once the mesh counts as calculated, the call does nothing.
void NavMeshController::ForceActivation() {
    if (isNavMeshCalculated) {
        return;
    }
    KillRebuild(false);
    FinishRebuild();
}

void NavMeshController::ClearAgents() {
    navMeshAgents.clear();
}

void NavMeshController::Reset() {
    KillRebuild(true);
    rebuildCallbacks.clear();
    navMeshRecalculating = false;
    isNavMeshCalculated = false;
    navMeshAgents.clear();
}

// Goes further than Reset, which keeps the surface and the event's listeners for the next room.
void NavMeshController::UnloadStatic() {
    Reset();
    navMeshSurface = nullptr;
    OnNavMeshRecalculated.Clear();
}

}  // namespace Lumaris::LevelSystem
