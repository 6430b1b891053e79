#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Lumaris {

// Drives the sample UI scene: shows the sample page, taps its tint button through the virtual pointer
// and reports what the screen holds.
class UISampleScript : public Engine::Behaviour {
public:
    static constexpr int SHOW_FRAME = 3;
    static constexpr int TAP_FRAME = 40;
    static constexpr int REPORT_FRAME = 70;

    Engine::Ref<Engine::RectTransform> tintButton;
    Engine::Ref<Engine::Image> indicator;

    void Update() override;

private:
    int frames = 0;
};

}  // namespace Lumaris
