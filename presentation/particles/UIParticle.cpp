/*
 * Runs one particle from birth to death, integrating velocity and spin and sampling size and tint
 * by age. Init draws the random values once; Tick then works from those stored values and from the
 * curves in the settings. The settings are kept by pointer, so they must outlive the particle's
 * use, and Init has to come before the first Tick. Position goes to the particle's own rect, while
 * size and colour go to the image found by Awake.
 */
#include "presentation/particles/UIParticle.h"

#include <cmath>

#include "engine/render/SpriteAtlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Lumaris::UI::Particle {

namespace {

constexpr float kDegToRad = 0.017453292f;

// Gives zero for lengths up to 1e-5 rather than dividing by almost nothing.
Engine::Vector2 DirectionOf(const Engine::Vector2& vector) {
    const float length = glm::length(vector);
    return length <= 1e-5f ? Engine::Vector2(0.0f) : vector / length;
}

// Positive degrees turn counter-clockwise: {0, 1} by 90 becomes {-1, 0}.
Engine::Vector2 Rotated(const Engine::Vector2& vector, float degrees) {
    const float c = std::cos(degrees * kDegToRad);
    const float s = std::sin(degrees * kDegToRad);
    return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

}  // namespace

void UIParticle::Awake() {
    rect = GetComponent<Engine::RectTransform>();
    image = GetComponentInChildren<Engine::Image>(true);
}

void UIParticle::Init(const UIParticleSettings& particleSettings, float timeSpend,
                      const Engine::Vector2& position, const Engine::Vector2& normalizedVelocity) {
    settings = &particleSettings;
    if (image && !particleSettings.sprite.empty()) {
        image->SetSprite(Engine::SpriteAtlas::Find(particleSettings.sprite));
    }
    // Backdating the birth makes the age right from the first Tick: a timeSpend of 0.03 means 0.03
    // s already lived.
    spawnTime = Engine::Time::time - static_cast<double>(timeSpend);
    lifetime = particleSettings.lifetime.Random();

    // The 3D branch keeps only x and y, and ignores the passed direction, `angle` and `speed`.
    if (particleSettings.speed3d) {
        velocity = Engine::Vector2(particleSettings.speed3dValues.Random());
    } else {
        velocity =
            Rotated(normalizedVelocity, particleSettings.angle.Random()) * particleSettings.speed.Random();
    }
    // Bends the heading away from the origin; a particle born at the origin has no outward
    // direction and is left alone. The blend is not renormalised, so halfway between perpendicular
    // directions the speed falls to about 71%.
    if (glm::dot(position, position) >= 1e-10f) {
        const Engine::Vector2 direction = DirectionOf(velocity);
        const Engine::Vector2 outwards = DirectionOf(position);
        const float k = std::clamp(particleSettings.spherizeDirection, 0.0f, 1.0f);
        velocity = (direction + (outwards - direction) * k) * glm::length(velocity);
    }

    dumping = particleSettings.dumping.Random();
    startColor = particleSettings.startDuoColor.RandomBetween();
    // Set even without a gradient, because a reused particle still shows its last tint and Tick
    // would then leave it.
    SetColor(particleSettings.colorOverLifetime
                 ? startColor.ToColor() * particleSettings.colorOverLifetimeGradient.Evaluate(0.0f)
                 : startColor.ToColor());
    angularVelocity = particleSettings.rotationOverLifetime
                          ? Engine::Vector3(0.0f, 0.0f, particleSettings.angularSpeed.Random())
                          : Engine::Vector3(0.0f);
    if (rect) {
        // Moves ahead by the time already lived, so particles spawned together in one slow frame
        // are spaced out.
        rect->SetAnchoredPosition(position + velocity * timeSpend);
    }
    const float size = particleSettings.startSize.Random();
    startSize = {size, size};
    SetSize(startSize);
}

bool UIParticle::Tick() {
    const float age = static_cast<float>(Engine::Time::time - spawnTime);
    // Leaving here keeps age below lifetime further down, so a lifetime of 0 never reaches the
    // division.
    if (lifetime <= age) {
        return true;
    }
    const float deltaTime = Engine::Time::deltaTime;
    // The speed changes before the position, so this frame's move already includes this frame's
    // gravity.
    velocity += Engine::Vector2(0.0f, -1.0f) * settings->gravityModifier * deltaTime;
    if (rect) {
        rect->SetAnchoredPosition(rect->anchoredPosition() + velocity * deltaTime);
    }
    transform()->SetLocalEulerAngles(transform()->localEulerAngles() + angularVelocity * deltaTime);
    const float t = age / lifetime;
    SetSize(startSize * settings->scaleCurve.Evaluate(t));
    if (settings->colorOverLifetime) {
        SetColor(startColor.ToColor() * settings->colorOverLifetimeGradient.Evaluate(t));
    }
    return false;
}

void UIParticle::SetSize(const Engine::Vector2& size) {
    if (image) {
        if (auto* imageRect = image->GetComponent<Engine::RectTransform>()) {
            imageRect->SetSizeDelta(size);
        }
    }
}

void UIParticle::SetColor(const Engine::Color& color) {
    if (image) {
        image->SetColor(color);
    }
}

Engine::Vector2 UIParticle::Size() const {
    const Engine::RectTransform* imageRect = image ? image->GetComponent<Engine::RectTransform>() : nullptr;
    return imageRect ? imageRect->sizeDelta() : Engine::Vector2(0.0f);
}

Engine::Vector2 UIParticle::AnchoredPosition() const {
    return rect ? rect->anchoredPosition() : Engine::Vector2(0.0f);
}

Engine::Vector3 UIParticle::EulerAngles() const {
    return transform()->localEulerAngles();
}

Engine::Color32 UIParticle::Color() const {
    return image ? Engine::Color32(image->color()) : Engine::Color32();
}

}  // namespace Lumaris::UI::Particle
