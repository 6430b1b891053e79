#pragma once

#include <vector>

#include "core/save/ISaveObject.h"
#include "engine/reflect/Reflect.h"
#include "presentation/audio/AudioType.h"

namespace Lumaris {

// One saved volume.
struct VolumeData {
    AudioType audioType = AudioType::Music;
    float volume = 1.0f;
};

IRONPACT_REFLECT_FIELDS(VolumeData, Engine::Field("AudioType", &VolumeData::audioType),
                        Engine::Field("Volume", &VolumeData::volume))

// The volumes per audio type, saved as "audio".
class AudioSave : public ISaveObject {
public:
    std::vector<VolumeData> VolumeDatas;

    // Writes the controller's volume of every type, defaults included.
    void Flush() override;
};

IRONPACT_REFLECT(AudioSave, VolumeDatas)

}  // namespace Lumaris
