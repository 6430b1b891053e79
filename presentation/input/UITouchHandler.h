#pragma once

#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

namespace Lumaris {

// Tracks a finger dragged across a screen: how far it is from a centre that trails behind it (pulled
// along beyond `maxOffset`, easing towards the finger every frame), as a 0..1 offset and as a direction
// in the world.
class UITouchHandler : public Engine::Behaviour,
                       public Engine::IPointerDownHandler,
                       public Engine::IDragHandler,
                       public Engine::IPointerUpHandler {
public:
    float maxOffset = 100.0f;
    float minOffset = 10.0f;
    float snappingLerp = 5.0f;

    inline static bool Enabled = true;
    static float ClampedOffset() { return clampedOffset; }
    static bool IsPressed() { return isPressed; }
    static Engine::Vector2 Offset() { return absolutePosition - centerPosition; }
    // The normalised world-space direction from the centre to the finger, both taken one unit in front
    // of the main camera; zero unless pressed with an offset.
    static Engine::Vector3 GetInputDirection();

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void Update() override;

    static void UnloadStatic();

private:
    void RecalculateClampedOffset() const;

    inline static float clampedOffset = 0.0f;
    inline static bool isPressed = false;
    inline static Engine::Vector2 centerPosition{0.0f};
    inline static Engine::Vector2 absolutePosition{0.0f};
};

IRONPACT_REFLECT(UITouchHandler, maxOffset, minOffset, snappingLerp)

}  // namespace Lumaris
