#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "core/pool/PoolMessages.h"
#include "core/pool/PooledObjects.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/util/Format.h"

namespace Lumaris {

// A plain pool of T components made from one template under one parent: no name, no cap, not
// registered, instances keep their template's name.
template <typename T>
requires std::is_base_of_v<Engine::Component, T>
class RuntimeGenericPool {
public:
    RuntimeGenericPool(const Engine::ObjectTemplate& original, int count, Engine::Transform* parentTransform)
        : prefab(&original), parent(parentTransform) {
        for (int i = 0; i < count; ++i) {
            if (T* component = AddInstance()) {
                component->gameObject()->SetActive(false);
            }
        }
    }

    // The component of a free instance, activated, else of a new active one.
    T* GetComponent() {
        if (T* free = pooledComponents.TakeFree(prefab->name())) {
            return free;
        }
        return AddInstance();
    }

    int Count() const { return pooledComponents.Count(); }

private:
    // Null, with the instance destroyed again, when the template lacks a T.
    T* AddInstance() {
        Engine::GameObject* object = Engine::Instantiate(*prefab, parent.Get());
        T* component = PooledObjects<T>::ItemOf(object);
        if (!component) {
            Engine::Debug::LogError(
                Engine::Format(PoolMessages::kNoComponent, PooledObjects<T>::ItemTypeName(), prefab->name()));
            Engine::Destroy(object);
            return nullptr;
        }
        pooledComponents.Add(component);
        return component;
    }

    PooledObjects<T> pooledComponents;
    const Engine::ObjectTemplate* prefab;
    Engine::Ref<Engine::Transform> parent;
};

}  // namespace Lumaris
