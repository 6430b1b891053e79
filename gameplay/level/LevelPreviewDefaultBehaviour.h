#pragma once

#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "gameplay/level/LevelPreviewBaseBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Lumaris::LevelSystem {

// A regular level's preview: a plain circle when done, the circle with a selection ring when current,
// a locked circle when ahead.
class LevelPreviewDefaultBehaviour : public LevelPreviewBaseBehaviour {
public:
    Engine::Ref<Engine::GameObject> circleDefaultImage;
    Engine::Ref<Engine::GameObject> circleLockedImage;
    Engine::Ref<Engine::GameObject> selectedImage;

    void Activate(bool animate) override;
    void Lock() override;
    void Complete() override;

private:
    void Show(bool defaultCircle, bool lockedCircle, bool selected);
};
IRONPACT_REFLECT(LevelPreviewDefaultBehaviour, circleDefaultImage, circleLockedImage, selectedImage)

}  // namespace Lumaris::LevelSystem
