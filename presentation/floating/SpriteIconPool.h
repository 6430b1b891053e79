#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/pool/IPool.h"
#include "engine/math/Types.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Lumaris {

// A named pool of plain UI icons (a rect with an image of one sprite), made in code for the clouds
// whose currency has no template of its own. The icons wait under a container kept across scene loads.
class SpriteIconPool : public IPool {
public:
    SpriteIconPool(std::string poolName, std::shared_ptr<Engine::Sprite> sprite, Engine::Vector2 size);
    ~SpriteIconPool() override;
    SpriteIconPool(const SpriteIconPool&) = delete;
    SpriteIconPool& operator=(const SpriteIconPool&) = delete;

    const std::string& Name() const override { return name; }
    void Init() override;
    Engine::GameObject* GetPooledObject() override;
    void CreatePoolObjects(int count) override;
    void ReturnToPoolEverything(bool resetParent) override;
    void Clear() override;

    Engine::Transform* Container() const { return container.Get(); }

private:
    Engine::GameObject* AddIcon(bool active);

    std::string name;
    std::shared_ptr<Engine::Sprite> iconSprite;
    Engine::Vector2 iconSize;
    Engine::Ref<Engine::Transform> container;
    std::vector<Engine::Ref<Engine::GameObject>> icons;
    bool inited = false;
};

}  // namespace Lumaris
