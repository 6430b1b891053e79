#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/ObjectRefJson.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Json.h"
#include "engine/scene/Component.h"
#include "engine/util/NamedTypes.h"

namespace Engine {

// The component types that templates and scenes may name, with their field lists (a value behind a setter
// is an Accessor field there). Each engine module registers its own components, game code its own, at
// start-up:  ComponentRegistry::Register<EnemyBehaviour>("EnemyBehaviour");
class ComponentRegistry {
public:
    struct Type {
        std::string name;
        std::type_index type;
        std::unique_ptr<Component> (*create)();
        // Reads the field values of a template entry (its "type" member aside) into a component.
        void (*read)(const JsonReader& reader, Component& component);
    };

    template <typename T>
    requires std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>
    static void Register(std::string name) { Add(Type{std::move(name), typeid(T), &Create<T>, &Read<T>}); }
    // For registration functions that several set-ups (the game, tests, tools) may each call.
    template <typename T>
    static void RegisterIfAbsent(const std::string& name) {
        if (!Find(name)) {
            Register<T>(name);
        }
    }

    static const Type* Find(std::string_view name);
    static const Type* Find(std::type_index type);
    static std::string KnownNames();

private:
    static void Add(Type type);
    static NamedTypes<Type>& Types();

    template <typename T>
    static std::unique_ptr<Component> Create() {
        return std::make_unique<T>();
    }
    template <typename T>
    static void Read(const JsonReader& reader, Component& component) {
        if constexpr (Reflected<T>) {
            ReadFields(reader, static_cast<T&>(component), {"type"});
        } else {
            reader.ExpectObject();
            reader.RejectUnknownMembers([](std::string_view) { return false; }, {"type"});
        }
    }
};

}  // namespace Engine
