#pragma once

namespace Lumaris {

// The flying-coins effect that UIController starts with its pages and clears when it goes. The effect
// itself is a component of the currency display; a scene without one simply has no cloud.
class ICurrencyCloud {
public:
    virtual ~ICurrencyCloud() = default;
    virtual void Init() = 0;
    virtual void Clear() = 0;
};

}  // namespace Lumaris
