#pragma once

#include "engine/reflect/Reflect.h"
#include "gameplay/level/LevelPreviewBaseBehaviour.h"

namespace Lumaris::LevelSystem {

// A boss level's preview: its look says it all and never changes.
class LevelPreviewBossBehaviour : public LevelPreviewBaseBehaviour {
public:
    void Activate(bool /*animate*/) override {}
    void Lock() override {}
    void Complete() override {}
};
IRONPACT_REFLECT(LevelPreviewBossBehaviour)

}  // namespace Lumaris::LevelSystem
