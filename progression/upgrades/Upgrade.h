#pragma once

#include <vector>

#include "engine/reflect/Reflect.h"
#include "progression/upgrades/BaseUpgrade.h"
#include "progression/upgrades/UpgradeRecordJson.h"

namespace Lumaris {

// An upgrade whose stages are of kind T, stage 0 first.
template <typename T>
class Upgrade : public BaseUpgrade {
public:
    using StageType = T;

    std::vector<T> upgrades;

    std::vector<const BaseUpgradeStage*> Upgrades() const override {
        std::vector<const BaseUpgradeStage*> stages;
        for (const T& stage : upgrades) {
            stages.push_back(&stage);
        }
        return stages;
    }
    int UpgradesCount() const override { return static_cast<int>(upgrades.size()); }

    // Raises the level by one and notifies; nothing at all at the last stage.
    void UpgradeStage() override {
        if (IsStageIndex(UpgradeLevel() + 1)) {
            SetUpgradeLevel(UpgradeLevel() + 1);
            InvokeOnUpgraded();
        }
    }

    const T* CurrentStage() const { return GetStage(UpgradeLevel()); }
    const T* NextStage() const { return GetStage(UpgradeLevel() + 1); }
    // The stage at the level, bringing a level outside the list to the last stage first (with the message).
    const T* GetCurrentStage() {
        BringLevelIntoRange();
        return GetStage(UpgradeLevel());
    }
    const T* GetNextStage() const { return GetStage(UpgradeLevel() + 1); }
    // Null when i is not a stage index.
    const T* GetStage(int i) const {
        return IsStageIndex(i) ? &upgrades[static_cast<std::size_t>(i)] : nullptr;
    }
    // A developer shortcut.
    void TestUpgrade() { UpgradeStage(); }

protected:
    const BaseUpgradeStage* StageAt(int index) const override { return GetStage(index); }
};

template <typename T>
auto IronpactFields(Engine::TypeTag<Upgrade<T>>) {
    return Engine::FieldList(Engine::Field("upgradeType", &BaseUpgrade::upgradeType),
                             Engine::Field("title", &BaseUpgrade::title),
                             Engine::Field("upgrades", &Upgrade<T>::upgrades));
}

}  // namespace Lumaris
