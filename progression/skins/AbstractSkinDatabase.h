#pragma once

#include <string>
#include <typeindex>

namespace Lumaris {

class ISkinData;

// One skin category: a record holding the skins of one record kind.
class AbstractSkinDatabase {
public:
    virtual ~AbstractSkinDatabase() = default;

    virtual int SkinsCount() const = 0;
    // The record kind of the skins.
    virtual std::type_index SkinType() const = 0;
    // Null outside 0 .. SkinsCount() - 1.
    virtual ISkinData* GetSkinData(int index) = 0;
    // The first skin whose id equals `id` exactly, or null.
    virtual ISkinData* GetSkinData(const std::string& id) = 0;
    // Binds every skin to its saved state.
    virtual void Init() = 0;
};

}  // namespace Lumaris
