#pragma once

#include <memory>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteJson.h"

namespace Lumaris::Ironpact {

// One visual stage of a character: its pictures for the page, its graphics template and where its
// health bar floats.
class CharacterStageData {
public:
    std::shared_ptr<Engine::Sprite> previewSprite;
    std::shared_ptr<Engine::Sprite> lockedSprite;
    Engine::RecordRef<Engine::ObjectTemplate> prefab;
    Engine::Vector3 healthBarOffset{0.0f};

    const std::shared_ptr<Engine::Sprite>& PreviewSprite() const { return previewSprite; }
    const std::shared_ptr<Engine::Sprite>& LockedSprite() const { return lockedSprite; }
    const Engine::ObjectTemplate* Prefab() const { return prefab.Get(); }
    const Engine::Vector3& HealthBarOffset() const { return healthBarOffset; }
};
IRONPACT_REFLECT(CharacterStageData, previewSprite, lockedSprite, prefab, healthBarOffset)

}  // namespace Lumaris::Ironpact
