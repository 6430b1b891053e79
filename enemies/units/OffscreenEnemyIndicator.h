#pragma once

#include <optional>

#include "core/tween/TweenHandle.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Lumaris::Ironpact {

class IEnemyBehavior;

// An arrow at the edge of its parent rect pointing at an enemy that is off screen, carrying the
// enemy's icon upright in its middle. It fades in when the enemy leaves the view and out when it
// comes back. Its rect is anchored at the parent's lower-left corner.
class OffscreenEnemyIndicator : public Engine::Behaviour {
public:
    static constexpr float FADE_DURATION = 0.3f;

    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Image> iconImage;

    // `parent` is the rect the arrow moves in, `baseCanvasRect` the root rect of its canvas.
    void Init(IEnemyBehavior* enemy, const Engine::RectTransform& parent,
              const Engine::RectTransform& baseCanvasRect);
    void Show();
    void Hide();

    // Where the ray from the centre of the parent through `viewportPos` meets the line x = n (or y = n),
    // in viewport units. A ray parallel to that line meets it nowhere; the centre's other coordinate
    // is kept then.
    Engine::Vector2 MoveXToN(const Engine::Vector2& viewportPos, float n) const;
    Engine::Vector2 MoveYToN(const Engine::Vector2& viewportPos, float n) const;
    // The arrow's turn about z for an enemy at this viewport position; none while it is on screen.
    static std::optional<float> ArrowAngle(const Engine::Vector2& viewportPos);

    // Null once the enemy is gone.
    IEnemyBehavior* Enemy() const;
    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool value) { isEnabled = value; }
    bool IsTransparent() const { return isTransparent; }
    void SetIsTransparent(bool value) { isTransparent = value; }
    Engine::RectTransform* Rect() const { return rect.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    static bool IsVisible(const Engine::Vector3& viewportPos);
    void FadeTo(float alpha);
    void SetAlpha(float alpha);
    void PlaceArrow(const Engine::Vector2& viewportPos);

    Engine::Ref<Engine::RectTransform> rect;
    Engine::Ref<Engine::Component> enemyComponent;
    IEnemyBehavior* enemy = nullptr;
    TweenCaseHandle fadeCase;
    bool isEnabled = false;
    bool isTransparent = true;
    Engine::Vector2 screenSize{0.0f};
    Engine::Vector2 centerViewportPos{0.5f};
    Engine::Vector2 parentViewportMin{0.0f};
    Engine::Vector2 parentViewportMax{1.0f};
};
IRONPACT_REFLECT(OffscreenEnemyIndicator, image, iconImage)

}  // namespace Lumaris::Ironpact
