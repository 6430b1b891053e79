#pragma once

#include <string>
#include <type_traits>

#include "engine/assets/TemplateBuildContext.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Engine {

// Object references in template and scene component values: the path of the object ("Graphics/Gun"),
// giving the object itself, its Transform or its first component of the field's type; null for none.
template <typename T>
struct JsonTraits<Ref<T>> {
    static void Write(JsonWriter& writer, const Ref<T>& reference) {
        T* target = reference.Get();
        if (!target) {
            writer.Null();
            return;
        }
        writer.String(PathBelowRoot(ObjectOf(*target)->transform()));
    }

    static void Read(const JsonReader& reader, Ref<T>& reference) {
        if (reader.value().is_null()) {
            reference.Reset();
            return;
        }
        if (!reader.value().is_string()) {
            reader.FailExpected("an object path");
        }
        auto* context = dynamic_cast<TemplateBuildContext*>(&reader.context());
        if (!context) {
            reader.Fail("object references can only be read in templates and scenes");
        }
        const std::string& path = reader.value().template get_ref<const std::string&>();
        GameObject* object = context->FindObject(path);
        if (!object) {
            reader.Fail("no object at path \"" + path + "\"");
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            reference = object;
        } else if constexpr (std::is_same_v<T, Transform>) {
            reference = object->transform();
        } else {
            T* component = object->GetComponent<T>();
            if (!component) {
                reader.Fail("object \"" + path + "\" has no " + TypeName(typeid(T)) + " component");
            }
            reference = component;
        }
    }

private:
    static const GameObject* ObjectOf(const T& target) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return &target;
        } else {
            return target.gameObject();
        }
    }
    static std::string PathBelowRoot(const Transform* node) {
        std::string path;
        for (; node->parent(); node = node->parent()) {
            path = node->gameObject()->name() + (path.empty() ? "" : "/") + path;
        }
        return path;
    }
};

// A container transform held as a plain pointer (settings handed once to the object that keeps them as a
// Ref): the same path form.
template <>
struct JsonTraits<Transform*> {
    static void Write(JsonWriter& writer, Transform* value) {
        JsonTraits<Ref<Transform>>::Write(writer, value);
    }
    static void Read(const JsonReader& reader, Transform*& value) {
        Ref<Transform> reference;
        JsonTraits<Ref<Transform>>::Read(reader, reference);
        value = reference.Get();
    }
};

}  // namespace Engine
