#pragma once

#include <string>
#include <vector>

#include "progression/upgrades/UpgradeType.h"

namespace Lumaris {

class BaseUpgradeStage;

// Something the player buys stage by stage.
class IUpgrade {
public:
    virtual ~IUpgrade() = default;

    virtual UpgradeType GetUpgradeType() const = 0;
    virtual const std::string& Title() const = 0;
    // Every stage, stage 0 first.
    virtual std::vector<const BaseUpgradeStage*> Upgrades() const = 0;
    virtual void Initialise() = 0;
    virtual void UpgradeStage() = 0;
};

}  // namespace Lumaris
