#pragma once

#include <string>
#include <vector>

#include "core/pool/IPool.h"
#include "core/pool/MultiPoolPrefab.h"
#include "core/pool/PooledObjects.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Lumaris {

// A named pool of several templates, one instance list per template. Without a template index a
// request picks the template at random by weight. maxSize caps each template's list.
class PoolMultiple : public IPool {
public:
    struct Settings {
        std::vector<MultiPoolPrefab> multiPoolPrefabsList;
        bool capSize = false;
        int maxSize = 50;
        Engine::Transform* objectsContainer = nullptr;
        std::string name;
    };

    // The editor form: starts on first use.
    explicit PoolMultiple(Settings settings);
    PoolMultiple(std::vector<MultiPoolPrefab> prefabs, std::string poolName, Engine::Transform* container);
    ~PoolMultiple() override;
    PoolMultiple(const PoolMultiple&) = delete;
    PoolMultiple& operator=(const PoolMultiple&) = delete;

    const std::string& Name() const override { return name; }

    void Init() override;
    Engine::GameObject* GetPooledObject() override { return GetPooledObject(-1); }
    // templateIndex -1 picks a template by weight.
    Engine::GameObject* GetPooledObject(int templateIndex);
    void CreatePoolObjects(int count) override;
    void ReturnToPoolEverything(bool resetParent) override;
    void Clear() override;

private:
    int PickTemplateIndex() const;
    Engine::GameObject* AddObjectToPool(int templateIndex, bool active);

    std::vector<MultiPoolPrefab> multiPoolPrefabsList;
    bool capSize = false;
    int maxSize = 50;
    Engine::Ref<Engine::Transform> objectsContainer;
    std::string name;

    std::vector<PooledObjects<Engine::GameObject>> multiPooledObjects;
    bool inited = false;
};

IRONPACT_REFLECT(PoolMultiple::Settings, multiPoolPrefabsList, capSize, maxSize, objectsContainer, name)

}  // namespace Lumaris
