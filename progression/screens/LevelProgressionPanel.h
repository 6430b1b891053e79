#pragma once

#include <vector>

#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/level/LevelPreviewBaseBehaviour.h"

namespace Lumaris::LevelSystem {
class GameSettings;
class LevelsDatabase;
class WorldData;
}  // namespace Lumaris::LevelSystem

namespace Lumaris::Ironpact {

// The menu's row of the current world's levels: done ones, the current one under the arrow, locked ones,
// then the next world's picture when there is a next world.
class LevelProgressionPanel : public Engine::Behaviour {
public:
    static constexpr float FADE_DURATION = 0.3f;

    // One preview of the row, taken from its level type's pool; deactivating the object returns it.
    struct PreviewCase {
        Engine::Ref<Engine::GameObject> previewObject;
        Engine::Ref<Engine::RectTransform> rectTransform;
        Engine::Ref<LevelSystem::LevelPreviewBaseBehaviour> previewBehaviour;

        void Reset();
    };

    Engine::Ref<Engine::Transform> levelPreviewContainer;
    Engine::Ref<Engine::GameObject> currentWorldObject;
    Engine::Ref<Engine::Image> currentWorldImage;
    Engine::Ref<Engine::GameObject> nextWorldObject;
    Engine::Ref<Engine::Image> nextWorldImage;
    Engine::Ref<Engine::RectTransform> arrowRectTransform;

    void Initialise();
    void LoadPanel();
    void Show();
    void Hide();

    const std::vector<PreviewCase>& PreviewCases() const { return previewCases; }

private:
    void SetWorldImage(Engine::Image* image, const LevelSystem::WorldData& world) const;
    void AddPreview(int levelIndex, int currentLevelIndex, LevelSystem::WorldData& world);
    void Fade(float alpha);

    LevelSystem::LevelsDatabase* levelsDatabase = nullptr;
    LevelSystem::GameSettings* levelSettings = nullptr;
    std::vector<PreviewCase> previewCases;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    TweenCaseHandle fadeTweenCase;
};
IRONPACT_REFLECT(LevelProgressionPanel, levelPreviewContainer, currentWorldObject, currentWorldImage,
                 nextWorldObject, nextWorldImage, arrowRectTransform)

}  // namespace Lumaris::Ironpact
