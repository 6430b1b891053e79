/*
 * Registers the audio types under the names by which asset files refer to them, so changing a
 * string breaks assets that use it.
 */
#include "presentation/audio/AudioTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RecordTypes.h"
#include "engine/reflect/PolymorphicTypes.h"
#include "presentation/audio/AudioClips.h"
#include "presentation/audio/AudioInitModule.h"
#include "presentation/audio/CustomMusicController.h"
#include "presentation/audio/MusicSource.h"

namespace Lumaris {

void RegisterAudioTypes() {
    Engine::RecordTypes::Register<AudioClips>("AudioClips");
    Engine::RecordTypes::Register<AudioInitModule, InitModule>("AudioInitModule");
    // The init module needs this second entry so that it can also be resolved as an InitModule.
    Engine::PolymorphicTypes<InitModule>::Register<AudioInitModule>("AudioInitModule");
    Engine::ComponentRegistry::Register<MusicSource>("MusicSource");
    Engine::ComponentRegistry::Register<CustomMusicController>("CustomMusicController");
}

}  // namespace Lumaris
