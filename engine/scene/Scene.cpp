/*
 * Owns the objects of a scene and carries out their destruction. Destroy queues a handle, flagging
 * the object at once if there is no delay; Flush later resolves the due entries and passes them to
 * DestroyImmediate, which frees a whole subtree or a single component. Freeing marks first, then
 * calls OnDestroy, then takes the object out of its list. Adopt moves a subtree between scenes by
 * transferring ownership object by object.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/platform/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

void CollectSubtree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->transform()->children()) {
        CollectSubtree(child->gameObject(), out);
    }
}

// Keeps handle parts rather than a pointer, as the object may be freed by other means before it is
// due.
struct PendingDestroy {
    std::uint32_t slot;
    std::uint32_t generation;
    double dueTime;
};

std::vector<PendingDestroy>& Pending() {
    static std::vector<PendingDestroy> pending;
    return pending;
}

}  // namespace

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    DestroyAll();
}

GameObject* Scene::CreateGameObject(const std::string& name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject* raw = object.get();
    Insert(std::move(object));
    return raw;
}

void Scene::Insert(std::unique_ptr<GameObject> object) {
    object->SetScene(this);
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Extract(GameObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [object](const auto& owned) { return owned.get() == object; });
    if (it == objects_.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

void Scene::Adopt(GameObject* root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* object : subtree) {
        Scene* from = object->scene();
        if (from == this) {
            continue;
        }
        if (auto owned = from->Extract(object)) {
            Insert(std::move(owned));
        }
    }
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (!object->transform()->parent() && !object->IsDestroying()) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

std::vector<GameObject*> Scene::GetAllGameObjects() const {
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (const auto& object : objects_) {
        if (!object->IsDestroying()) {
            all.push_back(object.get());
        }
    }
    return all;
}

void Scene::FreeObject(GameObject* root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* object : subtree) {
        // The whole subtree is flagged before any OnDestroy runs, so a callback that looks around
        // finds its relatives already marked as destroying, and GetComponent skips their
        // components.
        object->destroying_ = true;
        for (const auto& component : object->components_) {
            component->destroying_ = true;
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
                behaviour->RefreshActivity();
            }
        }
    }
    for (GameObject* object : subtree) {
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component* component = object->components_[i].get();
            // A component that never awoke, such as one on an object that was never active, gets
            // no OnDestroy.
            if (component->HasAwoken()) {
                component->OnDestroy();
            }
        }
    }
    // Unlinks the root from a parent that survives, which would otherwise keep a pointer to a
    // freed child.
    root->transform()->DetachFromParent();
    const std::unordered_set<GameObject*> doomed(subtree.begin(), subtree.end());
    // Moved out first: destructors may look the scene up.
    std::vector<std::unique_ptr<GameObject>> freed;
    for (auto& object : objects_) {
        if (doomed.contains(object.get())) {
            freed.push_back(std::move(object));
        }
    }
    std::erase(objects_, nullptr);
    freed.clear();
}

void Scene::FreeComponent(Component* component) {
    GameObject* owner = component->gameObject();
    component->destroying_ = true;
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
        behaviour->RefreshActivity();
    }
    if (component->HasAwoken()) {
        component->OnDestroy();
    }
    auto& components = owner->components_;
    auto it = std::find_if(components.begin(), components.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it != components.end()) {
        // The local holds the component past the erase, so its destructor runs at the end of this
        // block, when the list is whole again.
        std::unique_ptr<Component> freed = std::move(*it);
        components.erase(it);
    }
}

void Scene::DestroyAll() {
    while (!objects_.empty()) {
        // Frees whole trees from their root, so no child outlives its parent; the loop also picks
        // up objects that OnDestroy callbacks create in this scene.
        GameObject* root = objects_.back()->transform()->root()->gameObject();
        FreeObject(root);
    }
}

void DestroyQueue::Add(Object* object, float delay) {
    // Due on scaled time: at time 10 a delay of 2.5 gives 12.5, and a negative delay counts as 0.
    Pending().push_back({object->GetInstanceID(), object->Generation(), Time::time + std::max(0.0f, delay)});
}

void DestroyQueue::Flush() {
    // Due entries are taken out first, because OnDestroy may call Destroy and grow the pending
    // list; what it adds waits for the next Flush.
    std::vector<PendingDestroy> due;
    auto& pending = Pending();
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->dueTime <= Time::time) {
            due.push_back(*it);
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    for (const PendingDestroy& entry : due) {
        // If a parent and its child are both due, freeing the parent frees the child. The child's
        // slot generation has then moved on, say from 1 to 2, so its entry resolves to null and is
        // skipped.
        if (Object* object = Object::Resolve(entry.slot, entry.generation)) {
            DestroyImmediate(object);
        }
    }
}

void DestroyQueue::Clear() {
    Pending().clear();
}

void Destroy(Object* object, float delay) {
    if (!object || object->IsDestroying()) {
        return;
    }
    if (dynamic_cast<Transform*>(object)) {
        Debug::LogError("A Transform cannot be destroyed on its own: destroy its GameObject");
        return;
    }
    // An object with a delay stays unflagged for now, so a later Destroy without delay is still
    // accepted and takes effect sooner.
    if (delay <= 0.0f) {
        Scene::MarkDestroying(object);
    }
    DestroyQueue::Add(object, delay);
}

void DestroyImmediate(Object* object) {
    if (!object) {
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        if (Scene* scene = gameObject->scene()) {
            scene->FreeObject(gameObject);
        }
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(component) == nullptr) {
            Scene::FreeComponent(component);
        }
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) {
        return;
    }
    GameObject* root = object->transform()->root()->gameObject();
    SceneManager::GetPersistentScene().Adopt(root);
}

void Scene::MarkDestroying(Object* object) {
    object->destroying_ = true;
}

}  // namespace Engine
