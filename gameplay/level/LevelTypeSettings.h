#pragma once

#include <memory>

#include "core/pool/Pool.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "gameplay/level/LevelType.h"

namespace Lumaris::Ironpact {

// The preview shown for levels of one type in the level progression panel.
class LevelTypeSettings {
public:
    LevelSystem::LevelType levelType = LevelSystem::LevelType::Default;
    Engine::RecordRef<Engine::ObjectTemplate> previewObject;
    std::shared_ptr<Pool> previewPool;  // while the settings are initialised

    LevelSystem::LevelType LevelType() const { return levelType; }
    Pool* PreviewPool() const { return previewPool.get(); }

    void Initialise();
    void Unload();
};
IRONPACT_REFLECT(LevelTypeSettings, levelType, previewObject)

}  // namespace Lumaris::Ironpact
