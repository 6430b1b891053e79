#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "progression/skins/AbstractSkinData.h"
#include "progression/skins/AbstractSkinDatabase.h"

namespace Lumaris {

// A category whose skins are records of kind T. A concrete category derives from it and registers
// itself as a record type with AbstractSkinDatabase as its base.
template <typename T>
requires std::is_base_of_v<AbstractSkinData, T>
class GenericSkinDatabase : public AbstractSkinDatabase {
public:
    std::vector<T> skins;

    const std::vector<T>& Skins() const { return skins; }

    int SkinsCount() const override { return static_cast<int>(skins.size()); }
    std::type_index SkinType() const override { return typeid(T); }

    ISkinData* GetSkinData(int index) override {
        if (index < 0 || index >= SkinsCount()) {
            return nullptr;
        }
        return &skins[static_cast<std::size_t>(index)];
    }

    ISkinData* GetSkinData(const std::string& id) override {
        for (T& skin : skins) {
            if (skin.ID() == id) {
                return &skin;
            }
        }
        return nullptr;
    }

    void Init() override {
        for (T& skin : skins) {
            skin.Initialise(this);
        }
    }
};

template <typename T>
auto IronpactFields(Engine::TypeTag<GenericSkinDatabase<T>>) {
    return Engine::FieldList(Engine::Field("skins", &GenericSkinDatabase<T>::skins));
}

}  // namespace Lumaris
