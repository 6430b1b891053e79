/*
 * Fills the menu's level row from the active room's world and level, borrowing one preview per
 * level from the pool of that level's type. Initialise must run first, since it fetches the
 * database, settings and canvas group that the other methods use. LoadPanel can then run again at
 * will: it gives back the old previews, rescues the shared arrow and rebuilds the row. Show and
 * Hide only fade the canvas group and leave the row's content alone.
 */
#include "progression/screens/LevelProgressionPanel.h"

#include "core/pool/Pool.h"
#include "core/tween/Ease.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/GameObject.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/level/GameSettings.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/LevelTypeSettings.h"
#include "gameplay/level/LevelsDatabase.h"
#include "gameplay/level/WorldData.h"
#include "presentation/tween/UITweenCases.h"

namespace Lumaris::Ironpact {

using LevelSystem::ActiveRoom;
using LevelSystem::LevelController;
using LevelSystem::WorldData;

namespace {

// A pooled object keeps the transform of its last use, so position, rotation and scale are all put
// back to neutral under the new parent. The quaternion is the identity, with w first.
void ResetUnder(Engine::Transform* child, Engine::Transform* parent) {
    child->SetParent(parent, false);
    child->SetLocalPosition(Engine::Vector3(0.0f));
    child->SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    child->SetLocalScale(Engine::Vector3(1.0f));
}

}  // namespace

// The reference is empty when no preview could be had for the level, so there may be nothing to
// return.
void LevelProgressionPanel::PreviewCase::Reset() {
    if (Engine::GameObject* preview = previewObject.Get()) {
        preview->SetActive(false);
    }
}

// Without this call LoadPanel finds no database and hides the panel, and Fade has no group to work
// on.
void LevelProgressionPanel::Initialise() {
    canvasGroup = gameObject()->GetComponent<Engine::CanvasGroup>();
    levelSettings = LevelController::LevelSettings();
    levelsDatabase = LevelController::GetLevelsDatabase();
}

void LevelProgressionPanel::LoadPanel() {
    const int worldIndex = ActiveRoom::CurrentWorldIndex();
    const int levelIndex = ActiveRoom::CurrentLevelIndex();
    WorldData* world = levelsDatabase ? levelsDatabase->GetWorld(worldIndex) : nullptr;
    // The database wraps past its last world; the row only points at a world that really follows.
    const bool hasNextWorld = levelsDatabase && worldIndex + 1 < levelsDatabase->GetWorldsAmount();
    // With three worlds, index 1 passes as 2 < 3 and gets a next world; index 2 fails as 3 < 3 and
    // gets none.
    WorldData* nextWorld = hasNextWorld ? levelsDatabase->GetWorld(worldIndex + 1) : nullptr;

    for (PreviewCase& previewCase : previewCases) {
        previewCase.Reset();
    }
    previewCases.clear();
    // The arrow may still hang under the preview that was current last time. Left there, it would
    // be hidden with that preview or turn up wherever the pool hands it out next.
    if (Engine::RectTransform* arrow = arrowRectTransform.Get()) {
        arrow->transform()->SetParent(transform(), false);
    }
    // Tested only after the clean-up, so a missing world also leaves no old previews in the row.
    if (!world) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);

    SetWorldImage(currentWorldImage.Get(), *world);
    if (nextWorld) {
        SetWorldImage(nextWorldImage.Get(), *nextWorld);
    }
    if (Engine::GameObject* next = nextWorldObject.Get()) {
        next->SetActive(nextWorld != nullptr);
    }

    const int levelsCount = static_cast<int>(world->Levels().size());
    previewCases.reserve(static_cast<std::size_t>(levelsCount));
    for (int i = 0; i < levelsCount; ++i) {
        AddPreview(i, levelIndex, *world);
    }
    // Each new preview made itself the last sibling, so the next world's picture has to be moved
    // behind them again to end the row.
    if (Engine::GameObject* next = nextWorldObject.Get()) {
        next->transform()->SetAsLastSibling();
    }
}

void LevelProgressionPanel::SetWorldImage(Engine::Image* image, const WorldData& world) const {
    if (!image) {
        return;
    }
    // The world's own sprite wins; the default steps in only when that name is empty and the
    // settings are loaded.
    const std::string& name = world.PreviewSprite().empty() && levelSettings
                                  ? levelSettings->DefaultWorldSprite()
                                  : world.PreviewSprite();
    image->SetSprite(Engine::SpriteAtlas::Find(name));
}

// Adds an entry even when the settings, pool or preview are missing, so an index into previewCases
// is always the level's index.
void LevelProgressionPanel::AddPreview(int levelIndex, int currentLevelIndex, WorldData& world) {
    PreviewCase previewCase;
    const LevelSystem::LevelData& level = world.Levels()[static_cast<std::size_t>(levelIndex)];
    LevelTypeSettings* typeSettings = levelSettings ? levelSettings->GetLevelSettings(level.Type()) : nullptr;
    Pool* pool = typeSettings ? typeSettings->PreviewPool() : nullptr;
    Engine::GameObject* preview = pool ? pool->GetPooledObject() : nullptr;
    if (preview) {
        ResetUnder(preview->transform(), levelPreviewContainer ? levelPreviewContainer.Get() : transform());
        preview->transform()->SetAsLastSibling();
        previewCase.previewObject = preview;
        previewCase.rectTransform = preview->GetComponent<Engine::RectTransform>();
        previewCase.previewBehaviour = preview->GetComponent<LevelSystem::LevelPreviewBaseBehaviour>();
    }
    if (LevelSystem::LevelPreviewBaseBehaviour* behaviour = previewCase.previewBehaviour.Get()) {
        // With current level 2, levels 0 and 1 are completed, 2 is activated and takes the arrow,
        // and 3 onwards are locked.
        if (levelIndex == currentLevelIndex) {
            behaviour->Activate(true);
            if (Engine::RectTransform* arrow = arrowRectTransform.Get()) {
                ResetUnder(arrow->transform(), preview->transform());
            }
        } else if (levelIndex < currentLevelIndex) {
            behaviour->Complete();
        } else {
            behaviour->Lock();
        }
    }
    previewCases.push_back(std::move(previewCase));
}

void LevelProgressionPanel::Show() {
    Fade(1.0f);
}

void LevelProgressionPanel::Hide() {
    Fade(0.0f);
}

void LevelProgressionPanel::Fade(float alpha) {
    // An earlier fade is stopped first, or a quick Show and Hide would have two tweens writing the
    // same alpha.
    fadeTweenCase.KillActive();
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        fadeTweenCase = UITweenCases::DOFade(group, alpha, FADE_DURATION).SetEasing(Ease::Type::CircIn);
    }
}

}  // namespace Lumaris::Ironpact
