#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Event.h"

namespace Lumaris {

class AbstractSkinDatabase;

// One cosmetic variant of a category: known by its id, remembering on its own whether it is unlocked.
class ISkinData {
public:
    virtual ~ISkinData() = default;

    virtual const std::string& ID() const = 0;
    virtual std::int32_t Hash() const = 0;
    virtual bool IsUnlocked() const = 0;
    // The category (database) the skin belongs to; null until Initialise.
    virtual AbstractSkinDatabase* SkinsProvider() const = 0;
    virtual void Initialise(AbstractSkinDatabase* provider) = 0;
    virtual void Unlock() = 0;
};

using SkinCallback = Engine::Event<ISkinData&>;

}  // namespace Lumaris
