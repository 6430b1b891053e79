#pragma once

#include <string>
#include <typeindex>

#include "engine/assets/AssetReadContext.h"
#include "engine/assets/TemplateObject.h"
#include "engine/math/Types.h"

namespace Engine {

class AssetDatabase;
class GameObject;
class Transform;

// A reusable prefabricated object tree: a record ("type":"ObjectTemplate") whose other members describe
// its root object — name, tag, layer, active, transform, components and children. Other data refers to
// it by id (RecordRef<ObjectTemplate>). Every template is built once in a scratch scene when it loads,
// so bad component values and object paths are reported at load with file and JSON path.
class ObjectTemplate {
public:
    const std::string& name() const { return root_.name; }
    // Its record id, by which data refers to it.
    const std::string& id() const { return id_; }
    const TemplateObject& root() const { return root_; }
    const std::string& source() const { return source_; }
    // The database that loaded the template (its record references resolve there).
    AssetDatabase* database() const { return database_; }

    // Whether the root object carries a component of exactly this registered type.
    template <typename T>
    bool HasComponent() const {
        return HasComponentType(typeid(T));
    }
    bool HasComponentType(std::type_index type) const;

    // Called by the asset database once every file of the load is read.
    void Validate(AssetReadContext& context);

private:
    friend struct JsonTraits<ObjectTemplate>;
    TemplateObject root_;
    std::string id_;
    std::string source_;
    AssetDatabase* database_ = nullptr;
};

template <>
struct JsonTraits<ObjectTemplate> {
    static void Write(JsonWriter& writer, const ObjectTemplate& objectTemplate);
    static void Read(const JsonReader& reader, ObjectTemplate& objectTemplate);
};

// New instances of a template: the tree is built, its references resolved, then Awake runs. The root is
// named after the template with "(Clone)" appended. Without a parent the instance goes to the active
// scene; with one, into the parent's scene under it. The first two keep the template's root pose (local
// to the parent); the last places the root at a world position and rotation.
GameObject* Instantiate(const ObjectTemplate& original);
GameObject* Instantiate(const ObjectTemplate& original, Transform* parent);
GameObject* Instantiate(const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace Engine
