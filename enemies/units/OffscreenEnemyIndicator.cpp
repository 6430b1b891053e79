/*
 * Shows an arrow within a UI panel while an enemy is outside the camera's view. LateUpdate
 * projects the enemy into viewport space, where 0 to 1 spans the screen, starts a fade when its
 * visibility flips, and moves the arrow until it has fully faded out. Init must run first, as it
 * supplies the enemy and the panel bounds that placement uses. isEnabled means the enemy is in
 * view, and isTransparent that the fade-out has finished.
 */
#include "enemies/units/OffscreenEnemyIndicator.h"

#include <string>

#include "core/tween/Tween.h"
#include "enemies/IEnemyBehavior.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Lumaris::Ironpact {
namespace {

constexpr float kShortestDirection = 0.00001f;

Engine::Vector2 DirectionBetween(const Engine::Vector2& from, const Engine::Vector2& to) {
    const Engine::Vector2 d = to - from;
    const float length = glm::length(d);
    return length < kShortestDirection ? Engine::Vector2(0.0f) : d / length;
}

}  // namespace

void OffscreenEnemyIndicator::Awake() {
    rect = gameObject()->GetComponent<Engine::RectTransform>();
}

void OffscreenEnemyIndicator::OnEnable() {
    SetAlpha(0.0f);
}

void OffscreenEnemyIndicator::OnDisable() {
    fadeCase.KillActive();
}

void OffscreenEnemyIndicator::Init(IEnemyBehavior* enemy_, const Engine::RectTransform& parent,
                                   const Engine::RectTransform& baseCanvasRect) {
    screenSize = baseCanvasRect.rect().size();
    // Turns the panel's offsets into viewport bounds, which holds for a panel stretched over the
    // whole canvas. On a 1000 by 500 canvas, offsets (50, 50) and (-50, -50) give bounds (0.05,
    // 0.1) to (0.95, 0.9).
    parentViewportMin = parent.offsetMin() / screenSize;
    parentViewportMax = (screenSize + parent.offsetMax()) / screenSize;
    centerViewportPos = (parentViewportMin + parentViewportMax) * 0.5f;
    enemy = enemy_;
    enemyComponent = dynamic_cast<Engine::Component*>(enemy_);
    if (Engine::Image* icon = iconImage.Get()) {
        const std::string sprite = enemy_->IconSprite();
        icon->gameObject()->SetActive(!sprite.empty());
        if (!sprite.empty()) {
            icon->SetSprite(Engine::SpriteAtlas::Find(sprite));
        }
    }
    if (Engine::Image* arrow = image.Get()) {
        Engine::Color tint = enemy_->IconTint();
        // Only the colour comes from the enemy; the arrow's alpha belongs to the fade and is kept.
        tint.a = arrow->color().a;
        arrow->SetColor(tint);
    }
    const Engine::Camera* camera = Engine::Camera::main();
    isEnabled = camera && IsVisible(camera->WorldToViewportPoint(enemy_->EnemyTransform()->position()));
    if (!isEnabled) {
        Show();
    }
}

void OffscreenEnemyIndicator::Show() {
    FadeTo(1.0f);
    isTransparent = false;
}

void OffscreenEnemyIndicator::Hide() {
    FadeTo(0.0f);
    Engine::Ref<OffscreenEnemyIndicator> self(this);
    // Attached after FadeTo, which replaces fadeCase. The flag waits for the end of the fade so
    // that the arrow keeps following the enemy while it is still partly visible.
    fadeCase.OnComplete([self] {
        if (OffscreenEnemyIndicator* indicator = self.Get()) {
            indicator->isTransparent = true;
        }
    });
}

void OffscreenEnemyIndicator::LateUpdate() {
    IEnemyBehavior* target = Enemy();
    const Engine::Camera* camera = Engine::Camera::main();
    if (!target || !camera) {
        return;
    }
    const Engine::Vector3 viewportPos = camera->WorldToViewportPoint(target->EnemyTransform()->position());
    const bool visible = IsVisible(viewportPos);
    if (visible && !isEnabled) {
        isEnabled = true;
        Hide();
    } else if (!visible && isEnabled) {
        isEnabled = false;
        Show();
    }
    if (!isTransparent) {
        PlaceArrow({viewportPos.x, viewportPos.y});
    }
}

// Follows the line from the panel's centre through the point to where x is n: centre (0.5, 0.5),
// point (0.9, 0.7) and n = 1 give y = 0.75. A vertical line has no such crossing and gives the
// centre's y.
Engine::Vector2 OffscreenEnemyIndicator::MoveXToN(const Engine::Vector2& viewportPos, float n) const {
    const Engine::Vector2 d = DirectionBetween(centerViewportPos, viewportPos);
    const float slope = d.x != 0.0f ? d.y / d.x : 0.0f;
    return {n, centerViewportPos.y + slope * (n - centerViewportPos.x)};
}

Engine::Vector2 OffscreenEnemyIndicator::MoveYToN(const Engine::Vector2& viewportPos, float n) const {
    const Engine::Vector2 d = DirectionBetween(centerViewportPos, viewportPos);
    const float slope = d.y != 0.0f ? d.x / d.y : 0.0f;
    return {centerViewportPos.x + slope * (n - centerViewportPos.y), n};
}

std::optional<float> OffscreenEnemyIndicator::ArrowAngle(const Engine::Vector2& viewportPos) {
    const float x = viewportPos.x;
    const float y = viewportPos.y;
    // A coordinate on or past an edge counts as outside. The point (-0.2, 1.4) falls in column 0,
    // row 2 and gives 135 degrees, up and to the left.
    const int column = x <= 0.0f ? 0 : (x >= 1.0f ? 2 : 1);
    const int row = y <= 0.0f ? 0 : (y >= 1.0f ? 2 : 1);
    // Indexed [column][row]: left, middle, right by below, level, above.
    static constexpr float kAngles[3][3] = {
        {-135.0f, 180.0f, 135.0f}, {-90.0f, 0.0f, 90.0f}, {-45.0f, 0.0f, 45.0f}};
    if (column == 1 && row == 1) {
        return std::nullopt;
    }
    return kAngles[column][row];
}

IEnemyBehavior* OffscreenEnemyIndicator::Enemy() const {
    return enemyComponent ? enemy : nullptr;
}

// Points behind the camera can also project into 0 to 1, so z must be positive as well.
bool OffscreenEnemyIndicator::IsVisible(const Engine::Vector3& viewportPos) {
    return viewportPos.z > 0.0f && viewportPos.x >= 0.0f && viewportPos.x <= 1.0f && viewportPos.y >= 0.0f &&
           viewportPos.y <= 1.0f;
}

void OffscreenEnemyIndicator::FadeTo(float alpha) {
    fadeCase.KillActive();
    const Engine::Image* arrow = image.Get();
    // Starting from the arrow's present alpha lets a fade that interrupts another carry on without
    // a jump.
    const float from = arrow ? arrow->color().a : 0.0f;
    Engine::Ref<OffscreenEnemyIndicator> self(this);
    fadeCase = Tween::DoFloat(from, alpha, FADE_DURATION, [self](float value) {
        if (OffscreenEnemyIndicator* indicator = self.Get()) {
            indicator->SetAlpha(value);
        }
    });
}

void OffscreenEnemyIndicator::SetAlpha(float alpha) {
    if (Engine::Image* arrow = image.Get()) {
        arrow->SetAlpha(alpha);
    }
    if (Engine::Image* icon = iconImage.Get()) {
        icon->SetAlpha(alpha);
    }
}

void OffscreenEnemyIndicator::PlaceArrow(const Engine::Vector2& viewportPos) {
    Engine::RectTransform* arrowRect = rect.Get();
    if (!arrowRect) {
        return;
    }
    if (const std::optional<float> angle = ArrowAngle(viewportPos)) {
        arrowRect->transform()->SetLocalEulerAngles({0.0f, 0.0f, *angle});
        if (Engine::Image* icon = iconImage.Get()) {
            // Turning the icon back by the same angle keeps it upright on the turned arrow.
            icon->transform()->SetLocalEulerAngles({0.0f, 0.0f, -*angle});
        }
    }
    // With bounds (0.05, 0.1) to (0.95, 0.9) on a 1000 by 500 canvas, (1.3, 0.5) clamps to (0.95,
    // 0.5) and becomes (900, 200), measured from the panel's lower-left corner.
    const Engine::Vector2 clamped = glm::clamp(viewportPos, parentViewportMin, parentViewportMax);
    arrowRect->SetAnchoredPosition((clamped - parentViewportMin) * screenSize);
}

}  // namespace Lumaris::Ironpact
