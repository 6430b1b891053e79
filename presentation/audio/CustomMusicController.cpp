/*
 * Switches between menu and game music through static calls that reach the most recently
 * initialised component. The instance is a weak reference, so these calls do nothing before Init
 * or once the component is gone.
 */
#include "presentation/audio/CustomMusicController.h"

namespace Lumaris {

Engine::Ref<CustomMusicController> CustomMusicController::instance;

void CustomMusicController::Init() {
    instance = this;
    if (MusicSource* menu = menuMusicSource.Get()) {
        menu->Init();
    }
    if (MusicSource* game = gameMusicSource.Get()) {
        game->Init();
        if (const Engine::AudioSource* source = game->AudioSource()) {
            // Remembers the clip set up on the source before PlayGameMusic replaces it, as the
            // fallback for calls with a null clip.
            defaultGameMusic = source->clip();
        }
    }
}

void CustomMusicController::PlayMenuMusic() {
    CustomMusicController* controller = instance.Get();
    if (!controller) {
        return;
    }
    if (MusicSource* menu = controller->menuMusicSource.Get()) {
        menu->Activate();
    }
}

void CustomMusicController::PlayGameMusic(const std::shared_ptr<Engine::AudioClip>& clip) {
    CustomMusicController* controller = instance.Get();
    if (!controller) {
        return;
    }
    MusicSource* game = controller->gameMusicSource.Get();
    Engine::AudioSource* source = game ? game->AudioSource() : nullptr;
    if (!source) {
        return;
    }
    source->SetClip(clip ? clip : controller->defaultGameMusic);
    // Covers music that is already active; an inactive source is left to Activate below.
    if (game->IsActive() && !source->isPlaying()) {
        // A new clip stops the active source, and activating it again would do nothing.
        source->Play();
    }
    game->Activate();
}

}  // namespace Lumaris
