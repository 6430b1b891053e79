#include "engine/assets/TemplateBuilder.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {

TemplateBuilder::TemplateBuilder(std::string source, AssetDatabase& database,
                                 std::vector<PendingRecordCheck>* checks)
    : source_(std::move(source)), database_(database), checks_(checks) {}

GameObject* TemplateBuilder::AddRoot(const TemplateObject& node, Scene& scene, const std::string& name) {
    GameObject* root = scene.CreateGameObject(name);
    root->SetActive(false);
    roots_.push_back(root);
    rootNodes_.push_back(&node);
    AddSubtree(node, *root);
    return root;
}

void TemplateBuilder::AddSubtree(const TemplateObject& node, GameObject& object) {
    object.SetTag(node.tag);
    object.SetLayer(node.layer);
    Transform& transform = *object.transform();
    transform.SetLocalPosition(node.transform.position);
    transform.SetLocalEulerAngles(node.transform.rotation);
    transform.SetLocalScale(node.transform.scale);
    for (const TemplateComponent& component : node.components) {
        components_.emplace_back(object.AddComponent(component.type->create()), &component);
    }
    for (const TemplateObject& childNode : node.children) {
        GameObject* child = object.scene()->CreateGameObject(childNode.name);
        child->SetActive(childNode.active);
        child->transform()->SetParent(&transform, false);
        AddSubtree(childNode, *child);
    }
}

void TemplateBuilder::ReadValues(TemplateBuildContext::Paths paths) {
    TemplateBuildContext context(source_, database_, checks_, roots_, paths);
    for (const auto& [component, data] : components_) {
        data->type->read(JsonReader(data->values, context, data->path), *component);
    }
    // Once every value is in, so that a reference may point to a component read later.
    for (const auto& [component, data] : components_) {
        if (const std::string missing = component->MissingReference(); !missing.empty()) {
            JsonReader(data->values, context, data->path).Fail(missing);
        }
    }
}

void TemplateBuilder::Activate() {
    WakeEarlyComponents();
    for (std::size_t index = 0; index < roots_.size(); ++index) {
        roots_[index]->SetActive(rootNodes_[index]->active);
    }
}

bool TemplateBuilder::WillBeActive(const GameObject& object) const {
    for (const Transform* node = object.transform(); node; node = node->parent()) {
        for (std::size_t index = 0; index < roots_.size(); ++index) {
            if (roots_[index] == node->gameObject()) {
                const Transform* above = node->parent();
                return rootNodes_[index]->active && (!above || above->gameObject()->activeInHierarchy());
            }
        }
        if (!node->gameObject()->activeSelf()) {
            return false;
        }
    }
    return false;
}

void TemplateBuilder::WakeEarlyComponents() {
    std::vector<Component*> early;
    for (const auto& entry : components_) {
        Component* component = entry.first;
        if (component->ExecutionOrder() < 0 && WillBeActive(*component->gameObject())) {
            early.push_back(component);
        }
    }
    std::stable_sort(early.begin(), early.end(), [](const Component* a, const Component* b) {
        return a->ExecutionOrder() < b->ExecutionOrder();
    });
    for (Component* component : early) {
        component->RunAwakeOnce();
    }
}

void TemplateBuilder::DestroyAll() {
    for (GameObject* root : roots_) {
        DestroyImmediate(root);
    }
    roots_.clear();
    rootNodes_.clear();
    components_.clear();
}

}  // namespace Engine
