/*
 * Defines the scene object that owns its components and answers typed lookups over them, over its
 * descendants and over its ancestors. Lookups are linear scans with dynamic_cast that pass over
 * components marked as destroying; the tree versions follow the Transform links. The transform is
 * itself an entry in the component list, so the same scans find it. The Component lookup templates
 * at the end forward to the owning object.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

// A node of a scene: a name, tag, layer, an own active flag, a Transform and components.
class GameObject final : public Object {
public:
    // Creates an object in the active scene (or in `scene`), active, at the origin.
    static GameObject* Create(const std::string& name = "GameObject", Scene* scene = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Builds the component and hands ownership to this object. If the object is active in the
    // hierarchy, Awake has already run when the pointer is returned, so settings made through that
    // pointer come after it.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Adds an already constructed component (used by template instantiation).
    Component* AddComponent(std::unique_ptr<Component> component);

    // Matches by dynamic_cast, so T may be a base class or an interface; with several matches the
    // earliest added wins.
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroying()) {
                return match;
            }
        }
        return nullptr;
    }
    template <typename T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
    }
    // Searches depth first: this object, then each child's whole subtree in order. With children A
    // and B, a match deep under A is returned before one on B itself.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (Transform* child : transform_->children()) {
            if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // Starts at this object itself and ignores activity, so a component on an inactive ancestor is
    // found too.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* node = transform_; node; node = node->parent()) {
            if (T* found = node->gameObject()->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool wasActive);
    void SetScene(Scene* scene);
    template <typename T>
    void CollectComponents(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroying()) {
                found.push_back(match);
            }
        }
    }
    // Appends to one shared vector, parents before their children. Unless inactive objects are
    // wanted, one of them ends the descent, since nothing below it can be active.
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        CollectComponents(found);
        for (Transform* child : transform_->children()) {
            child->gameObject()->CollectInChildren(found, includeInactive);
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    // Own flag only; the effective state is worked out by activeInHierarchy on each call, not
    // cached.
    bool activeSelf_ = true;
    // Non-owning shortcut to the first entry of components_, set once in the constructor.
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// Defined here because the body needs the complete GameObject type.
template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace Engine
