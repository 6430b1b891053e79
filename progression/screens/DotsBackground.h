#pragma once

#include "engine/assets/ObjectRefJson.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "progression/screens/BackgroundUI.h"

namespace Lumaris::Ironpact {

// The colours and drift of a page's dotted background, written into the background's own material copy
// so pages sharing the material each keep their look.
class DotsBackground {
public:
    static const int BASE_COLOR_HASH;
    static const int DOTS_COLOR_HASH;
    static const int MOVING_SPEED_HASH;

    Engine::Ref<BackgroundUI> backgroundImage;
    Engine::Color baseColor = Engine::Color::white;
    Engine::Color dotsColor = Engine::Color::black;
    Engine::Vector2 movingSpeed{0.0f};

    BackgroundUI* BackgroundImage() const { return backgroundImage.Get(); }
    const Engine::Color& BaseColor() const { return baseColor; }
    const Engine::Color& DotsColor() const { return dotsColor; }

    void ApplyParams();
};
IRONPACT_REFLECT(DotsBackground, backgroundImage, baseColor, dotsColor, movingSpeed)

}  // namespace Lumaris::Ironpact
