/*
 * Checks that the linked Bullet library agrees with its headers, by casting one ray in a throwaway
 * collision world and comparing the hit with values known in advance. PhysicsWorld runs it from
 * its constructor and keeps the result.
 */
#include "engine/physics/PhysicsSelfTest.h"

#include <cmath>

#include "engine/physics/BulletConvert.h"
#include "engine/platform/Debug.h"

namespace Engine {

bool PhysicsSelfTest::Run() {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    btBoxShape box(btVector3(1, 1, 1));
    btCollisionObject object;
    object.setCollisionShape(&box);
    object.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 0, 5)));
    world.addCollisionObject(&object);

    const btVector3 from(0, 0, 0);
    const btVector3 to(0, 0, 10);
    btCollisionWorld::ClosestRayResultCallback hit(from, to);
    world.rayTest(from, to, hit);
    world.removeCollisionObject(&object);

    // The box reaches 1 unit each way from z = 5, so the ray must meet its near face at 5 - 1 = 4,
    // with a normal of -1 along z.
    const bool passed = hit.hasHit() && std::abs(hit.m_hitPointWorld.z() - 4.0f) < 1e-4f &&
                        std::abs(hit.m_hitNormalWorld.z() + 1.0f) < 1e-4f;
    if (!passed) {
        Debug::LogError(
            Format("Physics self-test failed: a ray at a box 4 units away hit={0} at z={1}; the physics "
                   "library does "
                   "not match the float precision of its headers",
                   hit.hasHit(), hit.m_hitPointWorld.z()));
    }
    return passed;
}

}  // namespace Engine
