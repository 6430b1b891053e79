#include "engine/assets/ComponentRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

std::vector<ComponentRegistry::Type>& ComponentRegistry::Types() {
    static std::vector<Type> types;
    return types;
}

void ComponentRegistry::Add(Type type) {
    const Type* byName = Find(type.name);
    const Type* byType = Find(type.type);
    if (byName && byName == byType) {
        return;  // registering the same pair again is harmless
    }
    if (byName || byType) {
        throw std::logic_error("component type name \"" + type.name + "\" or its type is registered twice");
    }
    Types().push_back(std::move(type));
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) {
    for (const Type& type : Types()) {
        if (type.name == name) {
            return &type;
        }
    }
    return nullptr;
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::type_index type) {
    for (const Type& entry : Types()) {
        if (entry.type == type) {
            return &entry;
        }
    }
    return nullptr;
}

std::string ComponentRegistry::KnownNames() {
    std::vector<std::string> sorted;
    for (const Type& type : Types()) {
        sorted.push_back(type.name);
    }
    std::sort(sorted.begin(), sorted.end());
    std::string names;
    for (const std::string& name : sorted) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

}  // namespace Engine
