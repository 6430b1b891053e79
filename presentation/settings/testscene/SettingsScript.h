#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Lumaris {

// The settings test scene's scripted pointer: taps the open button, then the sound toggle, and reports the
// volumes on stderr.
class SettingsScript : public Engine::Behaviour {
public:
    static constexpr int OPEN_FRAME = 10;
    static constexpr int TOGGLE_FRAME = 50;
    static constexpr int REPORT_FRAME = 70;

    Engine::Ref<Engine::RectTransform> openButton;
    Engine::Ref<Engine::RectTransform> soundToggle;

    void Update() override;

private:
    // Down this frame, up the next.
    void Tap(const Engine::RectTransform* target, int frame);

    int frames = 0;
};

}  // namespace Lumaris
