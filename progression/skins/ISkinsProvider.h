/*
 * Unlocking, selecting and the selection check each come in two forms: one for a skin already in
 * hand, one for an id.
 */
#pragma once

#include <string>

#include "progression/skins/ISkinData.h"

namespace Lumaris {

// What callers need to find, unlock and select skins.
class ISkinsProvider {
public:
    virtual ~ISkinsProvider() = default;

    virtual ISkinData* GetSkinData(const std::string& skinID) = 0;
    virtual void UnlockSkin(ISkinData& skin, bool select = false) = 0;
    virtual void UnlockSkin(const std::string& skinID, bool select = false) = 0;
    virtual bool IsSkinSelected(const ISkinData& skin) const = 0;
    // Not const like the overload above: SkinController resolves the id through the non-const
    // GetSkinData.
    virtual bool IsSkinSelected(const std::string& skinID) = 0;
    virtual void SelectSkin(ISkinData& skin) = 0;
    virtual void SelectSkin(const std::string& skinID) = 0;
};

}  // namespace Lumaris
