/*
 * Makes physics and navigation components known to the component registry by name, and may be
 * called repeatedly because names already present are passed over.
 */
#include "gameplay/navigation/NavigationTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Lumaris::LevelSystem {
namespace {

// An existing entry wins, even if it was registered for another type.
template <typename T>
void RegisterOnce(const char* name) {
    if (!Engine::ComponentRegistry::Find(name)) {
        Engine::ComponentRegistry::Register<T>(name);
    }
}

}  // namespace

void RegisterNavigationTypes() {
    RegisterOnce<Engine::BoxCollider>("BoxCollider");
    RegisterOnce<Engine::SphereCollider>("SphereCollider");
    RegisterOnce<Engine::CapsuleCollider>("CapsuleCollider");
    RegisterOnce<Engine::Rigidbody>("Rigidbody");
    RegisterOnce<Engine::NavMeshAgent>("NavMeshAgent");
}

}  // namespace Lumaris::LevelSystem
