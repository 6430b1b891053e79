#pragma once

#include <memory>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipJson.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// How a currency shows in the flying currency clouds.
struct FloatingCloudCase {
    bool addToCloud = false;
    float radius = 200.0f;
    Engine::RecordRef<Engine::ObjectTemplate> specialPrefab;  // none: an icon of the currency's sprite
    std::shared_ptr<Engine::AudioClip> appearAudioClip;
    std::shared_ptr<Engine::AudioClip> collectAudioClip;
};

IRONPACT_REFLECT(FloatingCloudCase, addToCloud, radius, specialPrefab, appearAudioClip, collectAudioClip)

}  // namespace Lumaris
