#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/math/Types.h"
#include "engine/reflect/Json.h"

namespace Engine {

// Local pose of a template object; rotation as Euler angles in degrees.
struct TemplateTransform {
    Vector3 position{0.0f};
    Vector3 rotation{0.0f};
    Vector3 scale{1.0f};
};
IRONPACT_REFLECT(TemplateTransform, position, rotation, scale)

// One component of a template object: its registered type and its field values, read when the object
// is built (where the values sat in their file is kept for errors).
struct TemplateComponent {
    const ComponentRegistry::Type* type = nullptr;
    JsonValue values;
    std::string path;
};

template <>
struct JsonTraits<TemplateComponent> {
    static void Write(JsonWriter& writer, const TemplateComponent& component);
    static void Read(const JsonReader& reader, TemplateComponent& component);
};

// One object of a template or scene tree, as written in its file.
struct TemplateObject {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    TemplateTransform transform;
    std::vector<TemplateComponent> components;
    std::vector<TemplateObject> children;
};
IRONPACT_REFLECT(TemplateObject, name, tag, layer, active, transform, components, children)

}  // namespace Engine
