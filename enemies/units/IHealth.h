#pragma once

namespace Lumaris::Ironpact {

// What a health bar reads of the unit it follows.
class IHealth {
public:
    virtual ~IHealth() = default;

    virtual float CurrentHealth() const = 0;
    virtual float MaxHealth() const = 0;
};

}  // namespace Lumaris::Ironpact
