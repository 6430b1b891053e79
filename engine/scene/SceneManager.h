#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace Engine {

// Builds the contents of a scene when it loads (from a JSON scene file, or code for test scenes).
using SceneBuilder = std::function<void(Scene&)>;

// The build list and scene loading. Loading a scene replaces every loaded scene but the one holding the
// objects kept across loads.
class SceneManager {
public:
    static void SetBuildList(std::vector<std::pair<std::string, SceneBuilder>> scenes);
    static int sceneCountInBuildSettings();
    static int GetBuildIndex(const std::string& name);  // -1 when not in the build list
    static const std::string& GetSceneNameByBuildIndex(int index);

    static Scene& GetActiveScene();
    // The scene that holds the objects kept across loads.
    static Scene& GetPersistentScene();
    static std::vector<Scene*> GetLoadedScenes();

    // Loads at the end of the current frame.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    // Loads over a few frames; with allowSceneActivation false the operation holds at progress 0.9.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    // Called after a scene was loaded and its objects awoke.
    static void AddSceneLoadedListener(std::function<void(Scene&)> listener);

    // Advances pending loads; the runtime calls it at the end of every frame.
    static void ProcessLoads();
    // Unloads everything and empties the build list (tests, shutdown).
    static void Reset();

    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (Scene* scene : GetLoadedScenes()) {
            if (T* found = scene->FindObjectOfType<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (Scene* scene : GetLoadedScenes()) {
            scene->FindObjectsOfType(found, includeInactive);
        }
        return found;
    }
};

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return SceneManager::FindObjectOfType<T>(includeInactive);
}

}  // namespace Engine
