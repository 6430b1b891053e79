#pragma once

#include <string>
#include <utility>

#include "core/pool/IPool.h"
#include "core/pool/PoolManager.h"
#include "core/pool/PoolMessages.h"
#include "core/pool/PooledObjects.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/util/Format.h"

namespace Lumaris {

// A named pool of instances of one object template, keeping each instance as a TItem (the object itself
// or one of its components). It grows when every instance is in use, unless capped at maxSize.
template <typename TItem>
class TemplatePool : public IPool {
public:
    // The values set up in the editor. A pool made from them starts on first use.
    struct Settings {
        const Engine::ObjectTemplate* prefab = nullptr;
        Engine::Transform* objectsContainer = nullptr;
        std::string name;
        bool capSize = false;
        int maxSize = 10;
    };

    ~TemplatePool() override { PoolManager::Unregister(this); }
    TemplatePool(const TemplatePool&) = delete;
    TemplatePool& operator=(const TemplatePool&) = delete;

    const std::string& Name() const override { return name; }
    const Engine::ObjectTemplate* Prefab() const { return prefab; }
    int MaxSize() const { return maxSize; }
    bool CapSize() const { return capSize; }
    Engine::Transform* ObjectsContainer() const { return objectsContainer.Get(); }

    void Init() override {
        if (inited || !PoolManager::CanRegister(name)) {
            return;
        }
        if (!prefab) {
            Engine::Debug::LogError(Engine::Format(PoolMessages::kNoPrefab, name));
            return;
        }
        if (!AcceptsPrefab()) {
            return;
        }
        PoolManager::AddPool(this);
        inited = true;
    }

    Engine::GameObject* GetPooledObject() override {
        TItem* item = TakeItem();
        return item ? PooledObjects<TItem>::ObjectOf(item) : nullptr;
    }

    void CreatePoolObjects(int count) override {
        Init();
        if (!inited) {
            return;
        }
        pooledObjects.DropDestroyed(name);
        for (int i = pooledObjects.Count(); i < count; ++i) {
            AddObjectToPool(false);
        }
    }

    void ReturnToPoolEverything(bool resetParent) override {
        if (!inited) {
            return;
        }
        Engine::Transform* container =
            objectsContainer ? objectsContainer.Get() : PoolManager::DefaultContainer();
        pooledObjects.DeactivateAll(name, resetParent, container);
    }

    void Clear() override {
        if (inited) {
            pooledObjects.DestroyAll();
        }
    }

protected:
    explicit TemplatePool(Settings settings)
        : prefab(settings.prefab),
          objectsContainer(settings.objectsContainer),
          name(std::move(settings.name)),
          capSize(settings.capSize),
          maxSize(settings.maxSize) {}

    // The name of the constructors that are given none.
    static std::string TemplateName(const Engine::ObjectTemplate* original) {
        return original ? original->name() : std::string();
    }

    // A last check of the template before the pool starts; logs why it refuses.
    virtual bool AcceptsPrefab() const { return true; }

    // An active instance (a free one, else a new one unless the cap is reached), or null.
    TItem* TakeItem() {
        Init();
        if (!inited) {
            return nullptr;
        }
        if (TItem* free = pooledObjects.TakeFree(name)) {
            return free;
        }
        if (capSize && pooledObjects.Count() >= maxSize) {
            return nullptr;
        }
        return AddObjectToPool(true);
    }

private:
    TItem* AddObjectToPool(bool active) {
        Engine::GameObject* object = Engine::Instantiate(*prefab, objectsContainer.Get());
        object->SetName(PoolManager::FormatName(name, pooledObjects.NextIndex()));
        object->SetActive(active);
        TItem* item = PooledObjects<TItem>::ItemOf(object);
        pooledObjects.Add(item);
        return item;
    }

    const Engine::ObjectTemplate* prefab = nullptr;
    Engine::Ref<Engine::Transform> objectsContainer;
    std::string name;
    bool capSize = false;
    int maxSize = 10;

    PooledObjects<TItem> pooledObjects;
    bool inited = false;
};

}  // namespace Lumaris
