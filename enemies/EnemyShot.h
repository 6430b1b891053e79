#pragma once

#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Types.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Lumaris::Ironpact {

// Enemy guns: a bullet made at the muzzle, turned along the shot and set flying.
class EnemyShot {
public:
    static constexpr float AIM_HEIGHT = 1.5f;

    // The player's chest, where enemies aim.
    static Engine::Vector3 AimPoint(const Engine::Vector3& playerPosition);
    // Unit direction from the muzzle to the point; zero when they meet.
    static Engine::Vector3 Direction(const Engine::Vector3& from, const Engine::Vector3& to);
    // Null without a template.
    static Engine::GameObject* Fire(const Engine::ObjectTemplate* bulletPrefab, const Engine::Vector3& muzzle,
                                    const Engine::Vector3& direction, float damage, float speed,
                                    float selfDestroyDistance);
    static void PlayParticle(Engine::ParticleSystem* particle);
};

}  // namespace Lumaris::Ironpact
