#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Engine {

// A loaded scene: it owns its objects. Objects are freed at the end of the frame in which they were
// destroyed, never in the middle of one.
class Scene {
public:
    explicit Scene(std::string name, int buildIndex = -1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }

    GameObject* CreateGameObject(const std::string& name);
    std::vector<GameObject*> GetRootGameObjects() const;
    // Every object of the scene in creation order (destroyed ones excluded).
    std::vector<GameObject*> GetAllGameObjects() const;
    std::size_t objectCount() const { return objects_.size(); }

    // Moves a root object (with its children) into this scene.
    void Adopt(GameObject* root);
    // Destroys every object now (scene unload).
    void DestroyAll();

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (!object->IsDestroying() && (includeInactive || object->activeInHierarchy())) {
                if (T* found = object->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    template <typename T>
    void FindObjectsOfType(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& object : objects_) {
            if (!object->IsDestroying() && (includeInactive || object->activeInHierarchy())) {
                for (T* component : object->GetComponents<T>()) {
                    found.push_back(component);
                }
            }
        }
    }

    // Runs the disable and destroy callbacks of an object and its children, then frees them.
    void FreeObject(GameObject* object);
    static void FreeComponent(Component* component);
    static void MarkDestroying(Object* object);

private:
    friend class GameObject;
    void Insert(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Extract(GameObject* object);

    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

// Destroys an object (a GameObject with its children, or one component) at the end of the frame, or
// after `delay` seconds of scaled time. Destroying an already destroyed object does nothing.
void Destroy(Object* object, float delay = 0.0f);
// Destroys at once. For tools and scene unloads; game code uses Destroy.
void DestroyImmediate(Object* object);
// Keeps a root object alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace Engine
