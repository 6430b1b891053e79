#pragma once

#include <memory>

#include "core/utils/ToggleType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipJson.h"

namespace Lumaris {

// An optional clip override.
using AudioClipToggle = ToggleType<std::shared_ptr<Engine::AudioClip>>;

}  // namespace Lumaris
