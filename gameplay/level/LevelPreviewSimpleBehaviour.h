#pragma once

#include "engine/reflect/Reflect.h"
#include "gameplay/level/LevelPreviewBaseBehaviour.h"

namespace Lumaris::LevelSystem {

// A preview that only shows its picture.
class LevelPreviewSimpleBehaviour : public LevelPreviewBaseBehaviour {
public:
    void Activate(bool /*animate*/) override {}
    void Lock() override {}
    void Complete() override {}
};
IRONPACT_REFLECT(LevelPreviewSimpleBehaviour)

}  // namespace Lumaris::LevelSystem
