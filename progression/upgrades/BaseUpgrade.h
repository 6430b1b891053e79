#pragma once

#include <memory>
#include <string>

#include "core/callbacks/SimpleCallbacks.h"
#include "engine/render/Sprite.h"
#include "progression/upgrades/BaseUpgradeStage.h"
#include "progression/upgrades/IUpgrade.h"
#include "progression/upgrades/UpgradeSavableObject.h"

namespace Lumaris::Upgrades {

// The stages of one upgradeable thing (an asset record); the player's progress is the level kept in the
// bound save object.
class BaseUpgrade : public IUpgrade {
public:
    static constexpr const char* OUT_OF_RANGE_MESSAGE = "[Perks]: Perk level is out of range!";

    UpgradeType upgradeType = UpgradeType::None;
    std::string title;
    SimpleCallback OnUpgraded;

    UpgradeType GetUpgradeType() const override { return upgradeType; }
    const std::string& Title() const override { return title; }

    virtual void SetSave(std::shared_ptr<UpgradeSavableObject> upgradeSave);
    virtual void ResetUpgrade();

    int UpgradeLevel() const { return save->upgradeLevel; }
    void SetUpgradeLevel(int level) { save->upgradeLevel = level; }
    virtual int UpgradesCount() const = 0;
    bool IsMaxedOut() const { return UpgradeLevel() + 1 >= UpgradesCount(); }
    // Null when the level is not a stage index.
    const BaseUpgradeStage* CurrentStage() const { return StageAt(UpgradeLevel()); }
    const BaseUpgradeStage* NextStage() const { return StageAt(UpgradeLevel() + 1); }

    // -1 past the last stage.
    int GetUpgradeCost(int level) const;
    // Null past the last stage.
    std::shared_ptr<Engine::Sprite> GetPreviewImage(int level) const;
    void InvokeOnUpgraded();
    // A developer shortcut: straight to the last stage.
    void TestMaxUpgrade();

    // Sets a level outside the stage list (stages removed since, or an edited save) to the last stage,
    // with the message.
    void BringLevelIntoRange();

protected:
    virtual const BaseUpgradeStage* StageAt(int index) const = 0;
    bool IsStageIndex(int index) const { return index >= 0 && index < UpgradesCount(); }

private:
    // Unbound upgrades read level 0 rather than crash.
    std::shared_ptr<UpgradeSavableObject> save = std::make_shared<UpgradeSavableObject>();
};

}  // namespace Lumaris::Upgrades

namespace Lumaris {
using Upgrades::BaseUpgrade;
}  // namespace Lumaris
