/*
 * Holds the level changes and stage lookups common to all upgrades, working on the level in the
 * bound save object.
 */
#include "progression/upgrades/BaseUpgrade.h"

#include <algorithm>

#include "engine/platform/Debug.h"

namespace Lumaris::Upgrades {

void BaseUpgrade::SetSave(std::shared_ptr<UpgradeSavableObject> upgradeSave) {
    // A null save is ignored, so the level accessors, which do not check, keep an object to read.
    if (!upgradeSave) {
        return;
    }
    save = std::move(upgradeSave);
}

void BaseUpgrade::ResetUpgrade() {
    SetUpgradeLevel(0);
    InvokeOnUpgraded();
}

int BaseUpgrade::GetUpgradeCost(int level) const {
    const BaseUpgradeStage* stage = StageAt(level);
    return stage ? stage->Price() : -1;
}

std::shared_ptr<Engine::Sprite> BaseUpgrade::GetPreviewImage(int level) const {
    const BaseUpgradeStage* stage = StageAt(level);
    return stage ? stage->PreviewSprite() : nullptr;
}

void BaseUpgrade::InvokeOnUpgraded() {
    if (!OnUpgraded.IsEmpty()) {
        OnUpgraded.Invoke();
    }
}

void BaseUpgrade::TestMaxUpgrade() {
    SetUpgradeLevel(UpgradesCount() - 1);
    InvokeOnUpgraded();
}

void BaseUpgrade::BringLevelIntoRange() {
    if (IsStageIndex(UpgradeLevel())) {
        return;
    }
    // With 5 stages, level 7 becomes 4, and so does -1; an empty list gives 0 instead of -1.
    SetUpgradeLevel(std::max(UpgradesCount() - 1, 0));
    Engine::Debug::Log(OUT_OF_RANGE_MESSAGE);
}

}  // namespace Lumaris::Upgrades
