/*
 * Keeps the arrow list in step with the enemy list the source returns. LateUpdate fetches that
 * list once and passes it to both steps: arrows without a living, listed enemy are destroyed
 * first, then living enemies without an arrow get one. The `indicators` vector is the only record
 * of which enemy is already marked, and IndicatorOf searches it.
 */
#include "enemies/units/OffscreenIndicatorsPanel.h"

#include <algorithm>

#include "enemies/IEnemyBehavior.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/level/ActiveRoom.h"

namespace Lumaris::Ironpact {

void OffscreenIndicatorsPanel::Awake() {
    // A source set before Awake is kept; one set later replaces this default.
    if (!enemySource) {
        enemySource = [] { return LevelSystem::ActiveRoom::Enemies(); };
    }
}

OffscreenEnemyIndicator* OffscreenIndicatorsPanel::IndicatorOf(const IEnemyBehavior* enemy) const {
    for (const Engine::Ref<OffscreenEnemyIndicator>& indicator : indicators) {
        if (indicator && indicator->Enemy() == enemy) {
            return indicator.Get();
        }
    }
    return nullptr;
}

void OffscreenIndicatorsPanel::LateUpdate() {
    const std::vector<IEnemyBehavior*> enemies = enemySource();
    DropGoneIndicators(enemies);
    AddMissingIndicators(enemies);
}

void OffscreenIndicatorsPanel::DropGoneIndicators(const std::vector<IEnemyBehavior*>& enemies) {
    std::erase_if(indicators, [&enemies](const Engine::Ref<OffscreenEnemyIndicator>& indicator) {
        IEnemyBehavior* enemy = indicator ? indicator->Enemy() : nullptr;
        // The pointer has to be found in the current list before IsDead is asked, so an enemy the
        // room has dropped loses its arrow without being called.
        const bool inRoom = enemy && std::find(enemies.begin(), enemies.end(), enemy) != enemies.end();
        if (inRoom && !enemy->IsDead()) {
            return false;
        }
        if (indicator) {
            Engine::Destroy(indicator->gameObject());
        }
        return true;
    });
}

void OffscreenIndicatorsPanel::AddMissingIndicators(const std::vector<IEnemyBehavior*>& enemies) {
    const Engine::ObjectTemplate* prefab = indicatorPrefab.Get();
    const Engine::Canvas* canvas = Engine::Canvas::Nearest(*transform());
    const Engine::RectTransform* panelRect = gameObject()->GetComponent<Engine::RectTransform>();
    // Nothing is remembered when the template, canvas or rect is missing, so the next frame tries
    // again. A broken template, in contrast, stops the attempts for good, which keeps the error
    // below from being logged every frame.
    if (!prefab || !canvas || !panelRect || hasBrokenPrefab) {
        return;
    }
    const Engine::RectTransform* canvasRect = canvas->rootCanvas()->rectTransform();
    for (IEnemyBehavior* enemy : enemies) {
        if (enemy->IsDead() || IndicatorOf(enemy)) {
            continue;
        }
        Engine::GameObject* object = Engine::Instantiate(*prefab, transform());
        auto* indicator = object->GetComponent<OffscreenEnemyIndicator>();
        if (!indicator) {
            Engine::Debug::LogError("[Offscreen Indicators] The template '" + prefab->name() +
                                    "' holds no OffscreenEnemyIndicator");
            Engine::Destroy(object);
            hasBrokenPrefab = true;
            return;
        }
        indicator->Init(enemy, *panelRect, *canvasRect);
        indicators.emplace_back(indicator);
    }
}

}  // namespace Lumaris::Ironpact
