/*
 * Builds live copies of a template's object tree and, when a template is loaded, tries it out by
 * the same route. Instantiate goes through Build, which has a TemplateBuilder create the tree
 * inactive and read its values, then places the root and activates it last. Validate stops after
 * the reading and works in a scratch scene, so bad values surface before the template is used.
 */
#include "engine/assets/ObjectTemplate.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {

GameObject* Build(const ObjectTemplate& original, Transform* parent, const Vector3* position,
                  const Quaternion* rotation) {
    // Only Validate sets a template's database; without one, the main database resolves its
    // references.
    AssetDatabase* database = original.database() ? original.database() : AssetDatabase::Main();
    if (!database) {
        throw AssetError("template \"" + original.name() + "\" was not loaded by an asset database");
    }
    Scene& scene = parent ? *parent->gameObject()->scene() : SceneManager::GetActiveScene();
    TemplateBuilder builder(original.source(), *database, nullptr);
    GameObject* root = builder.AddRoot(original.root(), scene, original.name() + "(Clone)");
    try {
        builder.ReadValues(TemplateBuildContext::Paths::BelowRoot);
    } catch (...) {
        builder.DestroyAll();
        throw;
    }
    // Parent, then pose, then activation: a world pose depends on the parent, and Activate looks
    // at whether the parent is active when it picks the components to wake early.
    if (parent) {
        root->transform()->SetParent(parent, false);
    }
    if (position) {
        root->transform()->SetPositionAndRotation(*position, *rotation);
    }
    builder.Activate();
    return root;
}

}  // namespace

GameObject* Instantiate(const ObjectTemplate& original) {
    return Build(original, nullptr, nullptr, nullptr);
}

GameObject* Instantiate(const ObjectTemplate& original, Transform* parent) {
    return Build(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Build(original, parent, &position, &rotation);
}

// Searches the root's own component list only; a component of a derived type does not count.
bool ObjectTemplate::HasComponentType(std::type_index type) const {
    for (const TemplateComponent& component : root_.components) {
        if (component.type->type == type) {
            return true;
        }
    }
    return false;
}

void ObjectTemplate::Validate(AssetReadContext& context) {
    database_ = &context.database();
    Scene scratch("[template check]");
    TemplateBuilder builder(source_, *database_, context.checks());
    builder.AddRoot(root_, scratch, root_.name);
    builder.ReadValues(TemplateBuildContext::Paths::BelowRoot);
}

void JsonTraits<ObjectTemplate>::Write(JsonWriter& writer, const ObjectTemplate& objectTemplate) {
    WriteJson(writer, objectTemplate.root_);
}

void JsonTraits<ObjectTemplate>::Read(const JsonReader& reader, ObjectTemplate& objectTemplate) {
    // These two members belong to the record, not to the root object, so they are exempt from the
    // unknown-field check.
    ReadFields(reader, objectTemplate.root_, {"id", "type"});
    objectTemplate.source_ = reader.context().source();
    if (const JsonValue* id = reader.Find("id"); id && id->is_string()) {
        objectTemplate.id_ = id->get<std::string>();
    }
}

}  // namespace Engine
