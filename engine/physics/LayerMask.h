#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// Layer names and masks of the project's layer table.
class LayerMask {
public:
    // The layer number of a name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty when the layer is unnamed or out of range.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) & (1u << layer)) != 0;
    }
};

}  // namespace Engine
