#pragma once

#include <memory>

#include "engine/assets/ObjectRefJson.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "presentation/audio/MusicSource.h"

namespace Lumaris {

// Switches the game scene between its menu music and its game music.
class CustomMusicController : public Engine::Behaviour {
public:
    Engine::Ref<MusicSource> menuMusicSource;
    Engine::Ref<MusicSource> gameMusicSource;

    void Init();

    static void PlayMenuMusic();
    // Plays `clip` on the game source, or the game source's own clip for none.
    static void PlayGameMusic(const std::shared_ptr<Engine::AudioClip>& clip);

    static CustomMusicController* Instance() { return instance.Get(); }
    static void UnloadStatic() { instance.Reset(); }

private:
    std::shared_ptr<Engine::AudioClip> defaultGameMusic;

    static Engine::Ref<CustomMusicController> instance;
};

IRONPACT_REFLECT(CustomMusicController, menuMusicSource, gameMusicSource)

}  // namespace Lumaris
