#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "core/pool/PoolMessages.h"
#include "core/pool/TemplatePool.h"
#include "engine/platform/Debug.h"
#include "engine/util/Format.h"

namespace Lumaris {

// A named pool of one template that keeps and hands out the T component of each instance.
template <typename T>
requires std::is_base_of_v<Engine::Component, T>
class PoolGeneric : public TemplatePool<T> {
    using Base = TemplatePool<T>;

public:
    using typename Base::Settings;

    // The editor form: starts on first use.
    explicit PoolGeneric(Settings settings) : Base(std::move(settings)) {}
    // These start the pool at once.
    explicit PoolGeneric(const Engine::ObjectTemplate* original)
        : PoolGeneric(original, Base::TemplateName(original), nullptr) {}
    PoolGeneric(const Engine::ObjectTemplate* original, Engine::Transform* container)
        : PoolGeneric(original, Base::TemplateName(original), container) {}
    PoolGeneric(const Engine::ObjectTemplate* original, std::string poolName)
        : PoolGeneric(original, std::move(poolName), nullptr) {}
    PoolGeneric(const Engine::ObjectTemplate* original, std::string poolName, Engine::Transform* container)
        : Base(Settings{original, container, std::move(poolName), false, 10}) {
        this->Init();
    }

    // The T component of an active instance, or null.
    T* GetPooledComponent() { return this->TakeItem(); }

protected:
    bool AcceptsPrefab() const override {
        if (this->Prefab()->template HasComponent<T>()) {
            return true;
        }
        Engine::Debug::LogError(
            Engine::Format(PoolMessages::kNoComponent, PooledObjects<T>::ItemTypeName(), this->Name()));
        return false;
    }
};

}  // namespace Lumaris
