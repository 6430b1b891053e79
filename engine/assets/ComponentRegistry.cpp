#include "engine/assets/ComponentRegistry.h"

namespace Engine {

NamedTypes<ComponentRegistry::Type>& ComponentRegistry::Types() {
    static NamedTypes<Type> types("component type");
    return types;
}

void ComponentRegistry::Add(Type type) {
    Types().Add(std::move(type));
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) {
    return Types().Find(name);
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::type_index type) {
    return Types().Find(type);
}

std::string ComponentRegistry::KnownNames() {
    return Types().KnownNames();
}

}  // namespace Engine
