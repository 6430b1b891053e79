/*
 * Builds scene objects, attaches their components and carries activity changes down the transform
 * tree. A change of an object's own flag leads to callbacks only if the effective state, read from
 * the whole parent chain before and after, really differs; PropagateInSubtree then visits the
 * object and its descendants, parents first. Attach follows the same rule for a new component, so
 * Awake waits while the object is inactive in the hierarchy.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

// Runs Awake and OnEnable (or OnDisable) for one object's components after its activity changed.
void ApplyActivity(GameObject& object, bool active) {
    // Index loop: a callback may add components.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component* component = object.components()[i].get();
        if (component->IsDestroying()) {
            continue;
        }
        if (active) {
            // Awake comes before RefreshActivity, so a behaviour is set up by the time it hears
            // that it is enabled.
            component->RunAwakeOnce();
        }
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
            behaviour->RefreshActivity();
        }
    }
}

void PropagateInSubtree(GameObject& object, bool active) {
    ApplyActivity(object, active);
    for (Transform* child : std::vector<Transform*>(object.transform()->children())) {
        // A child whose own flag is off was inactive before and stays so, with everything below
        // it, hence the whole branch is skipped.
        if (child->gameObject()->activeSelf()) {
            PropagateInSubtree(*child->gameObject(), active);
        }
    }
}

}  // namespace

GameObject* GameObject::Create(const std::string& name, Scene* scene) {
    Scene& target = scene ? *scene : SceneManager::GetActiveScene();
    return target.CreateGameObject(name);
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform->gameObject_ = this;
    // The transform bypasses Attach, so its owner and awoken state are set by hand.
    transform->awoken_ = true;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go in reverse order of creation; the transform, created first, goes last.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* node = transform_; node; node = node->parent()) {
        if (!node->gameObject()->activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Must be read before the flag changes. Under an inactive parent both readings are false, so
    // no callback runs.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    PropagateActivation(wasActive);
}

void GameObject::PropagateActivation(bool wasActive) {
    const bool nowActive = activeInHierarchy();
    if (nowActive != wasActive) {
        PropagateInSubtree(*this, nowActive);
    }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before any callback, because Awake may look up sibling components through
    // it.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    auto* behaviour = dynamic_cast<Behaviour*>(raw);
    if (behaviour) {
        Runtime::Register(behaviour);
    }
    if (activeInHierarchy()) {
        raw->RunAwakeOnce();
        if (behaviour) {
            behaviour->RefreshActivity();
        }
    }
}

void GameObject::SetScene(Scene* scene) {
    scene_ = scene;
}

}  // namespace Engine
