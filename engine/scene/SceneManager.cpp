/*
 * Queues scene loads and carries them out at a fixed point of the frame, so a load requested by
 * game code does not tear down the scene that code is running in. LoadScene and LoadSceneAsync
 * both go through Queue, which checks the build index. ProcessLoads later works on the front
 * request and hands it to Activate, which unloads the old scenes, builds the new one and tells the
 * listeners. They share one SceneState, and SetBuildList has to run before a load is requested.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/platform/Debug.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float kHeldProgress = 0.9f;
constexpr float kProgressPerFrame = 0.45f;

struct PendingLoad {
    int buildIndex;
    std::shared_ptr<AsyncOperation> operation;
    bool immediate;
};

struct SceneState {
    std::vector<std::pair<std::string, SceneBuilder>> buildList;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;
    std::vector<PendingLoad> pending;
    std::vector<std::function<void(Scene&)>> loadedListeners;
};

// The state is created on first use, so it does not depend on the order in which static objects
// are initialised.
SceneState& State() {
    static SceneState state;
    return state;
}

// GetSceneNameByBuildIndex returns a reference, so its result for a bad index has to outlive the
// call.
const std::string kEmpty;

void Activate(int buildIndex) {
    SceneState& state = State();
    // Unload newest first; the objects kept across loads live in their own scene and stay.
    while (!state.scenes.empty()) {
        // The scene leaves the list before its objects are destroyed, so code running in
        // DestroyAll no longer finds it through GetLoadedScenes. If that code calls GetActiveScene
        // on an empty list, an "Untitled" scene is added, and the loop unloads that one too.
        std::unique_ptr<Scene> old = std::move(state.scenes.back());
        state.scenes.pop_back();
        old->DestroyAll();
    }
    const auto& [name, builder] = state.buildList[static_cast<std::size_t>(buildIndex)];
    state.scenes.push_back(std::make_unique<Scene>(name, buildIndex));
    Scene& scene = *state.scenes.back();
    Time::timeSinceLevelLoad = 0.0;
    // The new scene is already in the list here, so GetActiveScene returns it while the builder
    // runs. A build list entry may have an empty builder, which leaves the scene empty.
    if (builder) {
        builder(scene);
    }
    // Iterates over a copy because a listener may add another one, which could reallocate the
    // vector. A listener added here is first called on the next load.
    for (const auto& listener : std::vector(state.loadedListeners)) {
        listener(scene);
    }
}

// Returns null and queues nothing for an index outside the build list. The -1 that IndexOrLog
// gives for an unknown name ends up here as well.
std::shared_ptr<AsyncOperation> Queue(int buildIndex, bool immediate) {
    auto operation = std::make_shared<AsyncOperation>();
    if (buildIndex < 0 || buildIndex >= SceneManager::sceneCountInBuildSettings()) {
        Debug::LogError(Format("Scene with build index {0} is not in the build list", buildIndex));
        return nullptr;
    }
    State().pending.push_back({buildIndex, operation, immediate});
    return operation;
}

int IndexOrLog(const std::string& name) {
    const int index = SceneManager::GetBuildIndex(name);
    if (index < 0) {
        Debug::LogError(Format("Scene '{0}' is not in the build list", name));
    }
    return index;
}

}  // namespace

void SceneManager::SetBuildList(std::vector<std::pair<std::string, SceneBuilder>> scenes) {
    State().buildList = std::move(scenes);
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(State().buildList.size());
}

int SceneManager::GetBuildIndex(const std::string& name) {
    const auto& list = State().buildList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].first == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const std::string& SceneManager::GetSceneNameByBuildIndex(int index) {
    const auto& list = State().buildList;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].first
                                                               : kEmpty;
}

// The last scene in the list is the active one. With none loaded, an empty scene with build index
// -1 is made, so callers get a valid reference.
Scene& SceneManager::GetActiveScene() {
    SceneState& state = State();
    if (state.scenes.empty()) {
        state.scenes.push_back(std::make_unique<Scene>("Untitled"));
    }
    return *state.scenes.back();
}

Scene& SceneManager::GetPersistentScene() {
    SceneState& state = State();
    if (!state.persistent) {
        state.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    }
    return *state.persistent;
}

std::vector<Scene*> SceneManager::GetLoadedScenes() {
    SceneState& state = State();
    std::vector<Scene*> scenes;
    for (const auto& scene : state.scenes) {
        scenes.push_back(scene.get());
    }
    if (state.persistent) {
        scenes.push_back(state.persistent.get());
    }
    return scenes;
}

void SceneManager::LoadScene(const std::string& name) {
    LoadScene(IndexOrLog(name));
}
void SceneManager::LoadScene(int buildIndex) {
    Queue(buildIndex, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return LoadSceneAsync(IndexOrLog(name));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return Queue(buildIndex, false);
}

void SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    State().loadedListeners.push_back(std::move(listener));
}

// Handles only the front request, so at most one scene is activated per call and later requests
// wait their turn.
void SceneManager::ProcessLoads() {
    SceneState& state = State();
    if (state.pending.empty()) {
        return;
    }
    PendingLoad& load = state.pending.front();
    AsyncOperation& operation = *load.operation;
    const bool ready =
        load.immediate || (operation.progress() >= kHeldProgress && operation.allowSceneActivation);
    if (!ready) {
        // From a progress of 0, one call sets 0.45, the next 0.9, and the third activates the
        // scene. While allowSceneActivation is false, the progress stays at 0.9 and the requests
        // behind it wait too.
        operation.SetProgress(std::min(kHeldProgress, operation.progress() + kProgressPerFrame));
        return;
    }
    // The copy keeps the operation alive once the entry is erased, and lets the builder or a
    // listener queue further loads without touching this one.
    const PendingLoad taken = load;
    state.pending.erase(state.pending.begin());
    Activate(taken.buildIndex);
    taken.operation->Complete();
}

void SceneManager::Reset() {
    SceneState& state = State();
    state.pending.clear();
    while (!state.scenes.empty()) {
        std::unique_ptr<Scene> old = std::move(state.scenes.back());
        state.scenes.pop_back();
        old->DestroyAll();
    }
    if (state.persistent) {
        state.persistent->DestroyAll();
        state.persistent.reset();
    }
    state.buildList.clear();
    state.loadedListeners.clear();
}

}  // namespace Engine
