#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

// The ears of the scene: 3D sounds are attenuated and panned relative to this object's pose. When
// several listeners are enabled, the one enabled last hears; without any, the world origin does.
class AudioListener : public Behaviour {
public:
    ~AudioListener() override;

    void OnEnable() override;
    void OnDisable() override;

    static AudioListener* active();
};

}  // namespace Engine
