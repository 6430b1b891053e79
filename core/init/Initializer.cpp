/*
 * Brings the game up in two steps: Awake checks the configuration, claims the single static
 * instance and runs the init modules, then Start begins loading. The static accessors return null
 * until Awake has succeeded and again after UnloadStatic.
 */
#include "core/init/Initializer.h"

#include "core/loading/GameLoading.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Lumaris {

Engine::Ref<Initializer> Initializer::initializer;
const ProjectInitSettings* Initializer::initSettingsStatic = nullptr;

Engine::GameObject* Initializer::GameObject() {
    Initializer* instance = initializer.Get();
    return instance ? instance->gameObject() : nullptr;
}

Engine::Transform* Initializer::Transform() {
    Initializer* instance = initializer.Get();
    return instance ? instance->transform() : nullptr;
}

void Initializer::Awake() {
    // A second initializer leaves here with started still false, so its Start loads nothing.
    if (initializer) {
        return;
    }
    // A broken configuration stops start-up before any service starts, with one error naming the gap.
    if (!initSettings || !eventSystem) {
        const char* missing = !initSettings && !eventSystem ? "initSettings and eventSystem are"
                              : !initSettings               ? "initSettings is"
                                                            : "eventSystem is";
        Engine::Debug::LogError(
            Engine::Format("[Initializer]: {0} not set: the game cannot start.", missing));
        return;
    }
    // The instance and settings are published before Init runs, because modules use them: the
    // system message is parented to Initializer::Transform().
    initializer = this;
    // Cleared before Init, so that a module calling EnableManualActivation from there is not
    // overruled.
    manualActivation = false;
    initSettingsStatic = initSettings.Get();
    Engine::DontDestroyOnLoad(gameObject());
    // The pages of every later scene take their taps and clicks from this one event system.
    Engine::DontDestroyOnLoad(eventSystem->gameObject());
    started = true;
    initSettingsStatic->Init(this);
}

void Initializer::Start() {
    // With manual activation on, nothing loads until other code calls LoadGame.
    if (started && !manualActivation) {
        LoadGame(true);
    }
}

// True runs the tasks and then loads the next scene; false runs the tasks only.
void Initializer::LoadGame(bool loadingScene) {
    if (loadingScene) {
        GameLoading::LoadGameScene();
    } else {
        GameLoading::SimpleLoad();
    }
}

void Initializer::UnloadStatic() {
    initializer.Reset();
    initSettingsStatic = nullptr;
}

}  // namespace Lumaris
