#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/save/ISaveObject.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// The hash of the selected skin of every category, in the controller's category order.
class SkinControllerSave : public ISaveObject {
public:
    static constexpr const char* UNIQUE_NAME = "Skin Controller Save";

    int SelectedSkinsCount() const { return selectedSkins ? static_cast<int>(selectedSkins->size()) : 0; }
    std::int32_t GetSelectedSkin(int index) const {
        return selectedSkins->at(static_cast<std::size_t>(index));
    }
    void SetSelectedSkins(std::vector<std::int32_t> hashes) { selectedSkins = std::move(hashes); }
    void Flush() override {}

private:
    IRONPACT_REFLECT_FRIEND(SkinControllerSave, selectedSkins)
    std::optional<std::vector<std::int32_t>> selectedSkins;
};

}  // namespace Lumaris
