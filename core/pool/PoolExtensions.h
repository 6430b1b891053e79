#pragma once

#include "core/pool/IPool.h"
#include "engine/math/Types.h"

namespace Engine {
class GameObject;
class ObjectTemplate;
class Transform;
}  // namespace Engine

namespace Lumaris {

// Shortcuts for pools and the objects they hand out. The setters return the object, so a freshly taken
// object is placed in one expression.
class PoolExtensions {
public:
    // The registered pool named like the template, else a new pool of it (kept until Destroy).
    static IPool* GetPool(const Engine::ObjectTemplate& original);
    // PoolManager::DestroyPool, freeing the pool too when GetPool made it.
    static void Destroy(IPool* pool);

    static Engine::GameObject* SetPosition(Engine::GameObject* object, const Engine::Vector3& position);
    static Engine::GameObject* SetLocalPosition(Engine::GameObject* object, const Engine::Vector3& position);
    static Engine::GameObject* SetPositionAndRotation(Engine::GameObject* object,
                                                      const Engine::Vector3& position,
                                                      const Engine::Quaternion& rotation);
    static Engine::GameObject* SetRotation(Engine::GameObject* object, const Engine::Quaternion& rotation);
    static Engine::GameObject* SetLocalRotation(Engine::GameObject* object,
                                                const Engine::Quaternion& rotation);
    static Engine::GameObject* SetEulerAngles(Engine::GameObject* object, const Engine::Vector3& degrees);
    static Engine::GameObject* SetLocalEulerAngles(Engine::GameObject* object,
                                                   const Engine::Vector3& degrees);
    // Sets the local scale.
    static Engine::GameObject* SetScale(Engine::GameObject* object, const Engine::Vector3& scale);
    // Keeps the world position.
    static Engine::GameObject* SetParent(Engine::GameObject* object, Engine::Transform* parent);
};

}  // namespace Lumaris
