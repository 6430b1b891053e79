#include "presentation/settings/testscene/SettingsTestScene.h"

#include "core/init/InitModule.h"
#include "core/tween/Tween.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/QualitySettings.h"
#include "presentation/haptic/Haptic.h"
#include "presentation/settings/testscene/SettingsPanelBuilder.h"
#include "presentation/settings/testscene/SettingsScript.h"

namespace Lumaris {
namespace {

// Starts a service the way the start-up list does, from its module record.
void StartModule(const char* id) {
    Engine::AssetDatabase* database = Engine::AssetDatabase::Main();
    InitModule* module = database ? database->Find<InitModule>(id) : nullptr;
    if (!module) {
        Engine::Debug::LogError(Engine::Format("[SettingsTestScene] no start-up module '{0}'", id));
        return;
    }
    module->CreateComponent();
}

}  // namespace

void SettingsTestScene::Build(Engine::Scene& scene) {
    // Paced at 60 frames a second whatever the display, so the panel's animations take their real time.
    Engine::Application::SetTargetFrameRate(60);
    Engine::QualitySettings::SetVSyncCount(0);
    StartModule("save_module");
    // The tween module hosts the engine on the initializer, which this scene does not have.
    scene.CreateGameObject("Tween")->AddComponent<Tween>()->Init(256, 32, 32);
    StartModule("audio_module");
    Haptic::Init();

    const SettingsPanelBuilder::Panel panel = SettingsPanelBuilder::Build(scene);
    auto* script = scene.CreateGameObject("Script")->AddComponent<SettingsScript>();
    script->openButton = panel.openButton->GetComponent<Engine::RectTransform>();
    script->soundToggle = panel.soundToggle->GetComponent<Engine::RectTransform>();
}

}  // namespace Lumaris
