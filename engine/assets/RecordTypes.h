#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/AssetReadContext.h"
#include "engine/reflect/Json.h"
#include "engine/util/NamedTypes.h"

namespace Engine {

// The record types that asset files may hold, by the name in each record's "type" tag. A type can be
// fetched as itself or as any base named at registration, so polymorphic records (several module kinds
// behind one abstract base) are looked up through their base:
//   RecordTypes::Register<SaveInitModule, InitModule>("SaveInitModule");
// A type with `void Validate(AssetReadContext&)` has it called once every file of the load is read.
class RecordTypes {
public:
    using Cast = void* (*)(void*);
    struct Type {
        std::string name;
        std::type_index type;
        std::shared_ptr<void> (*read)(const JsonReader&);
        // Checks that need every record of the load (a template builds itself once); may be null.
        void (*validate)(void* record, AssetReadContext& context);
        std::vector<std::pair<std::type_index, Cast>> casts;  // the type itself and its registered bases

        // The record as a `target`, or null when it is not one.
        void* CastTo(void* record, std::type_index target) const;
    };

    template <typename T, typename... Bases>
    requires(std::is_base_of_v<Bases, T>&&...) static void Register(std::string name) {
        Type type{std::move(name), typeid(T), &ReadRecord<T>, ValidatorOf<T>(), {{typeid(T), &Identity}}};
        (type.casts.emplace_back(typeid(Bases), &Upcast<T, Bases>), ...);
        Add(std::move(type));
    }

    static const Type* Find(std::string_view name);
    static const Type* Find(std::type_index type);
    static std::string KnownNames();
    // The registered name of a type, or its compiler name when it has none (for messages).
    static std::string NameOf(std::type_index type);

private:
    static void Add(Type type);
    static NamedTypes<Type>& Types();
    static void* Identity(void* record) { return record; }
    template <typename T, typename Base>
    static void* Upcast(void* record) {
        return static_cast<Base*>(static_cast<T*>(record));
    }
    template <typename T>
    static constexpr auto ValidatorOf() -> void (*)(void*, AssetReadContext&) {
        if constexpr (requires(T & record, AssetReadContext & context) { record.Validate(context); }) {
            return
                [](void* record, AssetReadContext& context) { static_cast<T*>(record)->Validate(context); };
        } else {
            return nullptr;
        }
    }
    template <typename T>
    static std::shared_ptr<void> ReadRecord(const JsonReader& reader) {
        auto record = std::make_shared<T>();
        if constexpr (HasJsonTraits<T>) {
            JsonTraits<T>::Read(reader, *record);
        } else {
            ReadFields(reader, *record, {"id", "type"});
        }
        return record;
    }
};

}  // namespace Engine
