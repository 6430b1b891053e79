#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/callbacks/SimpleCallbacks.h"
#include "engine/scene/Ref.h"
#include "gameplay/navigation/INavMeshAgent.h"

namespace Engine {
class GameObject;
class NavMeshData;
class NavMeshSurface;
}  // namespace Engine

namespace Lumaris {
class TweenCase;
}

namespace Lumaris::LevelSystem {

// Owns the level root's navigation surface, rebuilds it for each room and calls every waiting agent, in
// registration order, once the mesh is ready; agents that come later are called at once.
class NavMeshController {
public:
    static void Initialise(Engine::GameObject* parentObject, Engine::NavMeshData* navMeshData);
    // Starts a rebuild. While one runs no second one starts; the callback then runs when the running one
    // finishes.
    static void RecalculateNavMesh(std::function<void()> simpleCallback = {});
    // A scene component is skipped once destroyed; any other agent must outlive its registration.
    static void InvokeOrSubscribe(INavMeshAgent* navMeshAgent);
    // Keeps a plain agent (a NavMeshCallback) alive while it waits.
    static void InvokeOrSubscribe(std::shared_ptr<INavMeshAgent> navMeshAgent);
    static void ForceActivation();
    static void ClearAgents();
    // Between rooms: the running rebuild is dropped and nobody waiting is called.
    static void Reset();
    static void OnRecalculationFinished();
    static void UnloadStatic();

    static bool IsNavMeshCalculated() { return isNavMeshCalculated; }
    static Engine::NavMeshSurface* NavMeshSurface() { return navMeshSurface.Get(); }

    static inline SimpleCallback OnNavMeshRecalculated;

private:
    struct WaitingAgent {
        INavMeshAgent* agent = nullptr;
        bool isSceneObject = false;
        Engine::Ref<Engine::Object> owner;  // reads as null once the scene object is destroyed
        std::shared_ptr<INavMeshAgent> kept;
    };
    static void Call(const WaitingAgent& waiting);
    static void Subscribe(WaitingAgent waiting);
    static void FinishRebuild();
    static void KillRebuild(bool dropResult);

    static inline std::vector<WaitingAgent> navMeshAgents;
    static inline Engine::Ref<Engine::NavMeshSurface> navMeshSurface;
    static inline bool isNavMeshCalculated = false;
    static inline std::shared_ptr<TweenCase> navMeshTweenCase;
    static inline bool navMeshRecalculating = false;
    // The callbacks of the running rebuild: its own and those handed in while it ran.
    static inline std::vector<std::function<void()>> rebuildCallbacks;
};

}  // namespace Lumaris::LevelSystem
