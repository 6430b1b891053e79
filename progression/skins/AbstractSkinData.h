#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"
#include "progression/skins/ISkinData.h"
#include "progression/skins/SkinSave.h"

namespace Lumaris {

// The common part of every skin record kind: the designer's id; the hash, category and unlock state are
// bound at run time by Initialise.
class AbstractSkinData : public ISkinData {
public:
    std::string id;

    const std::string& ID() const override { return id; }
    std::int32_t Hash() const override { return hash; }
    bool IsUnlocked() const override { return save && save->IsUnlocked; }
    AbstractSkinDatabase* SkinsProvider() const override { return skinsProvider; }
    void Initialise(AbstractSkinDatabase* provider) override;
    void Unlock() override;

protected:
    AbstractSkinData() = default;

private:
    std::int32_t hash = 0;
    AbstractSkinDatabase* skinsProvider = nullptr;
    std::shared_ptr<SkinSave> save;
};

IRONPACT_REFLECT(AbstractSkinData, id)

}  // namespace Lumaris
