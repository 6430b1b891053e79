#pragma once

#include <functional>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Ray.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"

namespace Lumaris {

// A button placed in the 3D world, hit by a ray from the main camera against its box collider. It is
// known to WorldSpaceRaycaster while enabled.
class WorldSpaceButton : public Engine::Behaviour {
public:
    static constexpr float MAX_RAY_DISTANCE = 100.0f;

    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

    // Caches the button and the box collider on this object.
    void Init();
    bool IsInitialized() const { return isInitialized; }

    // Whether the ray hits the box collider within 100 units.
    bool Raycast(const Engine::Ray& ray) const;
    void Press(Engine::PointerEventData& data);
    // A click as UIExtensions::ClickButton gives it.
    void Press();
    // Pointer up, then click.
    void Release(Engine::PointerEventData& data);

    int AddOnClickListener(std::function<void()> callback);
    void RemoveOnClickListener(int token);

    Engine::Button* Button() const { return button.Get(); }

private:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::BoxCollider> boxCollider;
    bool isInitialized = false;
};

}  // namespace Lumaris
