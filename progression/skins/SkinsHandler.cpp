/*
 * Looks up categories by position, exact type or address with linear scans, passing over entries
 * that resolve to null.
 */
#include "progression/skins/SkinsHandler.h"

namespace Lumaris {

AbstractSkinDatabase* SkinsHandler::GetSkinsProvider(int index) const {
    if (index < 0 || index >= ProvidersCount()) {
        return nullptr;
    }
    return skinProviders[static_cast<std::size_t>(index)].Get();
}

AbstractSkinDatabase* SkinsHandler::GetSkinsProvider(std::type_index databaseType) const {
    for (const Engine::RecordRef<AbstractSkinDatabase>& reference : skinProviders) {
        AbstractSkinDatabase* provider = reference.Get();
        // The null test must precede typeid, which throws on a dereferenced null pointer. Matching
        // the exact dynamic type is also what makes the static_cast in the template overload
        // valid.
        if (provider && std::type_index(typeid(*provider)) == databaseType) {
            return provider;
        }
    }
    return nullptr;
}

bool SkinsHandler::HasSkinsProvider(std::type_index databaseType) const {
    return GetSkinsProvider(databaseType) != nullptr;
}

bool SkinsHandler::HasSkinsProvider(const AbstractSkinDatabase* provider) const {
    // Empty entries resolve to null as well, so a null argument would otherwise match one.
    if (!provider) {
        return false;
    }
    for (const Engine::RecordRef<AbstractSkinDatabase>& reference : skinProviders) {
        if (reference.Get() == provider) {
            return true;
        }
    }
    return false;
}

}  // namespace Lumaris
