#pragma once

#include "core/init/ProjectInitSettings.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventSystem.h"

namespace Lumaris {

// The single, scene-independent root of the game's services: runs the init modules when created, then
// starts the loading sequence.
class Initializer : public Engine::Behaviour {
public:
    Engine::RecordRef<ProjectInitSettings> initSettings;
    // The scene's UI event system; it reads pointer input itself, so it needs no separate input module.
    Engine::Ref<Engine::EventSystem> eventSystem;

    static Initializer* Instance() { return initializer.Get(); }
    static Engine::GameObject* GameObject();
    static Engine::Transform* Transform();
    static const ProjectInitSettings* InitSettings() { return initSettingsStatic; }

    void Awake() override;
    void Start() override;

    void LoadGame(bool loadingScene);
    void EnableManualActivation() { manualActivation = true; }

    static void UnloadStatic();

private:
    bool manualActivation = false;
    bool started = false;  // false when a second initializer or a configuration error stopped start-up

    static Engine::Ref<Initializer> initializer;
    static const ProjectInitSettings* initSettingsStatic;
};

IRONPACT_REFLECT(Initializer, initSettings, eventSystem)

}  // namespace Lumaris
