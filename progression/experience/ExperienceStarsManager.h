#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/pool/Pool.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "presentation/particles/UIParticlePool.h"
#include "presentation/particles/UIParticleTrail.h"
#include "presentation/tween/JuicyBounce.h"
#include "progression/experience/ExperienceStarsFlightData.h"

namespace Lumaris::Ironpact {

class ExperienceUIController;

// The stars of an experience gain: up to ten burst from the character's place on the screen, each with a
// trail, and curve into the bar's star icon, which bounces as each lands. All stars in flight share one
// list, so a second gain during a flight completes once, when the last of all stars has landed.
class ExperienceStarsManager : public Engine::Behaviour {
public:
    static constexpr const char* TRAIL_POOL_NAME = "Custom UI Trail";
    static constexpr const char* PARTICLE_POOL_NAME = "Custom UI Particle";
    static constexpr int MAX_STARS = 10;
    static constexpr float START_SPREAD = 25.0f;
    static constexpr int PARTICLE_POOL_CAPACITY = 64;

    struct ExpStarData {
        Engine::Ref<Engine::RectTransform> star;
        Engine::Vector2 startPoint{0.0f};
        Engine::Vector2 middlePoint{0.0f};
        Engine::Vector2 key1{0.0f};
        Engine::Vector2 key2{0.0f};
        Engine::Vector2 endPoint{0.0f};
        float startTime = 0.0f;
        float duration1 = 0.0f;
        float duration2 = 0.0f;
        const ExperienceStarsFlightData* data = nullptr;
        Engine::Ref<UI::Particle::UIParticleTrail> trail;

        void SetTrail(UI::Particle::UIParticleTrail* value) { trail = value; }
        void SetCurves(const ExperienceStarsFlightData* value) { data = value; }
        // Moves the star to its place at `now`; true once it has landed.
        bool Step(float now);
    };

    Engine::RecordRef<ExperienceStarsFlightData> starsData;
    Engine::Ref<Engine::RectTransform> starsHolder;
    Engine::RecordRef<Engine::ObjectTemplate> starUIPrefab;
    Engine::Ref<Engine::Transform> starIconTransform;
    JuicyBounce starIconBounce;
    Engine::Ref<Engine::RectTransform> particlesParent;
    Engine::RecordRef<Engine::ObjectTemplate> trailPrefab;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Initialise(ExperienceUIController* ui);
    void PlayXpGainedAnimation(int starsAmount, const Engine::Vector3& worldPos,
                               std::function<void()> onComplete);
    // The anchored point in the stars holder under a screen pixel.
    Engine::Vector2 HolderPointOfScreen(const Engine::Vector2& screenPoint) const;

    const std::vector<ExpStarData>& StarsInfo() const { return starsInfo; }

    // Developer buttons.
    static void Spawn2Stars();
    static void Spawn5Stars();
    static void Spawn10Stars();

private:
    void LaunchStar(const Engine::Vector2& screenPoint);
    void CompleteFlight();
    Engine::Transform* ParticlesParent() const;
    UI::Particle::UIParticleTrail* TakeTrail(const Engine::Vector2& position);

    std::unique_ptr<Pool> trailPool;
    std::shared_ptr<UI::Particle::UIParticlePool> particlePool;
    std::unique_ptr<Pool> starsPool;
    std::vector<ExpStarData> starsInfo;
    std::function<void()> onComplete;
    Engine::Ref<ExperienceUIController> experienceUIController;
};

IRONPACT_REFLECT(ExperienceStarsManager, starsData, starsHolder, starUIPrefab, starIconTransform,
                 starIconBounce, particlesParent, trailPrefab)

}  // namespace Lumaris::Ironpact
