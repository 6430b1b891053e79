#pragma once

#include <typeindex>
#include <vector>

#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "progression/skins/AbstractSkinDatabase.h"

namespace Lumaris {

// The skin categories connected to the controller, in the order searches go through them.
class SkinsHandler {
public:
    std::vector<Engine::RecordRef<AbstractSkinDatabase>> skinProviders;

    const std::vector<Engine::RecordRef<AbstractSkinDatabase>>& SkinsProviders() const {
        return skinProviders;
    }
    int ProvidersCount() const { return static_cast<int>(skinProviders.size()); }
    // Null outside 0 .. ProvidersCount() - 1 and for an empty entry.
    AbstractSkinDatabase* GetSkinsProvider(int index) const;
    // The first provider whose own kind is exactly `databaseType` (a derived kind does not count).
    AbstractSkinDatabase* GetSkinsProvider(std::type_index databaseType) const;
    template <typename T>
    T* GetSkinsProvider() const {
        return static_cast<T*>(GetSkinsProvider(typeid(T)));
    }
    bool HasSkinsProvider(std::type_index databaseType) const;
    bool HasSkinsProvider(const AbstractSkinDatabase* provider) const;
};

IRONPACT_REFLECT(SkinsHandler, skinProviders)

}  // namespace Lumaris
