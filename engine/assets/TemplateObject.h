#pragma once

#include <map>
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

// A node that is an instance of another template ("template": its id). `overrides` holds the values that
// differ in this use, by object path below the instance's root and component type name:
//   {"Fill": {"Image": {"fillAmount": 0.5}}}
struct TemplateInstance {
    std::string templateId;
    JsonValue overrides = JsonValue::object();
    bool named = false;  // whether the node names the instance's root (else it keeps the template's name)
};

struct TemplateObject;

// What a template adds to one node of the model its object places (found by its path below that object):
// components (one of a type the model already put there changes that one instead) and child objects.
struct TemplateModelNode {
    std::vector<TemplateComponent> components;
    std::vector<TemplateObject> children;
    std::string path;  // where the entry sat in its file, for errors
};

// One object of a template or scene tree, as written in its file. A child or scene root may instead be an
// instance of another template, with its own name, active flag and pose.
struct TemplateObject {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    TemplateTransform transform;
    std::vector<TemplateComponent> components;
    std::vector<TemplateObject> children;
    // A generated model built under the object (its name in the model library), and additions to its nodes.
    std::string model;
    std::map<std::string, TemplateModelNode> nodes;
    TemplateInstance instance;  // templateId empty for an ordinary object
    std::string path;           // where the node sat in its file, for errors

    bool IsInstance() const { return !instance.templateId.empty(); }
};
IRONPACT_REFLECT(TemplateObject, name, tag, layer, active, transform, components, children, model, nodes)
IRONPACT_REFLECT(TemplateModelNode, components, children)

template <>
struct JsonTraits<TemplateModelNode> {
    static void Write(JsonWriter& writer, const TemplateModelNode& node);
    static void Read(const JsonReader& reader, TemplateModelNode& node);
};

template <>
struct JsonTraits<TemplateObject> {
    static void Write(JsonWriter& writer, const TemplateObject& node);
    static void Read(const JsonReader& reader, TemplateObject& node);
};

}  // namespace Engine
