#pragma once

namespace Lumaris::LevelSystem {

// Registers the physics and navigation components that object templates and scenes name: BoxCollider,
// SphereCollider, CapsuleCollider, Rigidbody and NavMeshAgent.
void RegisterNavigationTypes();

}  // namespace Lumaris::LevelSystem
