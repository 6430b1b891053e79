/*
 * Keeps one process-wide table of record types and converts untyped record pointers to a type they
 * were registered under.
 */
#include "engine/assets/RecordTypes.h"

#include "engine/reflect/TypeName.h"

namespace Engine {

// Goes through a typed cast function because a base may lie at another address than the record
// itself. A base left out at registration gives null, even if the class derives from it.
void* RecordTypes::Type::CastTo(void* record, std::type_index target) const {
    for (const auto& [base, cast] : casts) {
        if (base == target) {
            return cast(record);
        }
    }
    return nullptr;
}

NamedTypes<RecordTypes::Type>& RecordTypes::Types() {
    static NamedTypes<Type> types("record type");
    return types;
}

void RecordTypes::Add(Type type) {
    Types().Add(std::move(type));
}

const RecordTypes::Type* RecordTypes::Find(std::string_view name) {
    return Types().Find(name);
}

const RecordTypes::Type* RecordTypes::Find(std::type_index type) {
    return Types().Find(type);
}

std::string RecordTypes::KnownNames() {
    return Types().KnownNames();
}

std::string RecordTypes::NameOf(std::type_index type) {
    if (const Type* entry = Find(type)) {
        return entry->name;
    }
    return TypeName(type);
}

}  // namespace Engine
