#include "engine/assets/RecordTypes.h"

#include <algorithm>

#include "engine/reflect/TypeName.h"

namespace Engine {

void* RecordTypes::Type::CastTo(void* record, std::type_index target) const {
    for (const auto& [base, cast] : casts) {
        if (base == target) {
            return cast(record);
        }
    }
    return nullptr;
}

std::vector<RecordTypes::Type>& RecordTypes::Types() {
    static std::vector<Type> types;
    return types;
}

void RecordTypes::Add(Type type) {
    const Type* byName = Find(type.name);
    const Type* byType = Find(type.type);
    if (byName && byName == byType) {
        return;  // registering the same pair again is harmless
    }
    if (byName || byType) {
        throw std::logic_error("record type name \"" + type.name + "\" or its type is registered twice");
    }
    Types().push_back(std::move(type));
}

const RecordTypes::Type* RecordTypes::Find(std::string_view name) {
    for (const Type& type : Types()) {
        if (type.name == name) {
            return &type;
        }
    }
    return nullptr;
}

const RecordTypes::Type* RecordTypes::Find(std::type_index type) {
    for (const Type& entry : Types()) {
        if (entry.type == type) {
            return &entry;
        }
    }
    return nullptr;
}

std::string RecordTypes::KnownNames() {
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

std::string RecordTypes::NameOf(std::type_index type) {
    if (const Type* entry = Find(type)) {
        return entry->name;
    }
    return TypeName(type);
}

}  // namespace Engine
