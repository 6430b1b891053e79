/*
 * Flies pooled star objects from a world position to the centre of the stars holder and calls back
 * once the list of flights is empty. PlayXpGainedAnimation stores the callback and launches the
 * stars; LaunchStar draws each one's random path into an ExpStarData. Update then steps the
 * entries, removes those that landed, bounces the icon and tells the bar. Awake makes the pools
 * the stars come from, and Initialise supplies the bar and the icon, so both belong before the
 * first gain.
 */
#include "progression/experience/ExperienceStarsManager.h"

#include <algorithm>

#include "core/pool/PoolManager.h"
#include "engine/math/Bezier.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/ExperienceUIController.h"

namespace Lumaris::Ironpact {
namespace {

// The trail points the way the star went; a star standing still leaves it as it was.
void FollowWithTrail(ExperienceStarsManager::ExpStarData& star, const Engine::Vector2& previous,
                     const Engine::Vector2& next) {
    UI::Particle::UIParticleTrail* trail = star.trail.Get();
    if (!trail) {
        return;
    }
    const Engine::Vector2 step = next - previous;
    const float length = glm::length(step);
    const Engine::Vector2 direction = length > 0.00001f ? step / length : Engine::Vector2(0.0f);
    trail->NormalizedVelocity = Engine::Vector3(direction, 0.0f);
    trail->SetAnchoredPos(next);
}

}  // namespace

bool ExperienceStarsManager::ExpStarData::Step(float now) {
    Engine::RectTransform* rect = star.Get();
    if (!rect || !data) {
        // A star whose object is gone counts as landed; otherwise it would stay in the list and
        // hold back the completion.
        return true;
    }
    const float t = now - startTime;
    // Read before the star moves, since the trail's direction is the difference between the two
    // places.
    const Engine::Vector2 previous = rect->anchoredPosition();
    Engine::Vector2 next;
    float scale = 1.0f;
    // With durations of 0.5 and 1 second, t = 0.25 is half of the burst (u = 0.5), t = 1 is half
    // of the curve (v = 0.5), and at t = 1.5 the star lands. A duration of 0 or less puts its
    // stage straight at its end.
    if (t <= duration1) {
        const float u = duration1 > 0.0f ? t / duration1 : 1.0f;
        next = glm::mix(startPoint, middlePoint, std::clamp(data->PathCurve1().Evaluate(u), 0.0f, 1.0f));
        scale = data->StarsScale1().Evaluate(u);
    } else {
        const float v = duration2 > 0.0f ? (t - duration1) / duration2 : 1.0f;
        if (v >= 1.0f) {
            rect->gameObject()->SetActive(false);
            if (UI::Particle::UIParticleTrail* own = trail.Get()) {
                // The star's object is switched off at once; the trail only gets these two flags
                // and is not deactivated here.
                own->IsPlaying = false;
                own->DisableWhenReady = true;
            }
            return true;
        }
        next =
            Engine::Bezier::EvaluateCubic(middlePoint, key1, key2, endPoint, data->PathCurve2().Evaluate(v));
        scale = data->StarsScale2().Evaluate(v);
    }
    rect->SetAnchoredPosition(next);
    rect->transform()->SetLocalScale(Engine::Vector3(scale));
    FollowWithTrail(*this, previous, next);
    return false;
}

Engine::Transform* ExperienceStarsManager::ParticlesParent() const {
    const Engine::RectTransform* parent = particlesParent.Get();
    return parent ? parent->transform() : transform();
}

void ExperienceStarsManager::Awake() {
    if (const Engine::ObjectTemplate* trail = trailPrefab.Get()) {
        trailPool = std::make_unique<Pool>(trail, TRAIL_POOL_NAME, ParticlesParent());
    }
    if (const Engine::ObjectTemplate* star = starUIPrefab.Get()) {
        starsPool = std::make_unique<Pool>(star, starUIPrefab.id(), transform());
    }
}

void ExperienceStarsManager::OnDestroy() {
    for (std::unique_ptr<Pool>* pool : {&trailPool, &starsPool}) {
        if (*pool) {
            PoolManager::DestroyPool(pool->get());
            pool->reset();
        }
    }
    particlePool.reset();
}

void ExperienceStarsManager::Initialise(ExperienceUIController* ui) {
    experienceUIController = ui;
    starIconBounce.Init(starIconTransform.Get());
}

Engine::Vector2 ExperienceStarsManager::HolderPointOfScreen(const Engine::Vector2& screenPoint) const {
    const Engine::RectTransform* holder = starsHolder.Get();
    if (!holder) {
        return screenPoint;
    }
    const Engine::Vector2 local =
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*holder, screenPoint, nullptr)
            .value_or(Engine::Vector2(0.0f));
    // Local points count from the holder's pivot; the stars' anchored points from its centre anchor.
    const Engine::Rect rect = holder->rect();
    const Engine::Vector2 size(rect.width, rect.height);
    // For a holder of 200 by 100 with its pivot at the lower left corner, the centre is local
    // (100, 50); subtracting half the size gives (0, 0).
    return local - size * (Engine::Vector2(0.5f) - holder->pivot());
}

void ExperienceStarsManager::PlayXpGainedAnimation(int starsAmount, const Engine::Vector3& worldPos,
                                                   std::function<void()> onCompleteCallback) {
    // Replaces a callback still waiting from an earlier gain; the new one runs when the stars of
    // both gains have landed.
    onComplete = std::move(onCompleteCallback);
    // A gain of 25 shows 10 stars, and 0 or less still asks for one.
    const int count = std::clamp(starsAmount, 1, MAX_STARS);
    const Engine::Vector2 screenPoint =
        Engine::RectTransformUtility::WorldToScreenPoint(Engine::Camera::main(), worldPos);
    for (int i = 0; i < count; ++i) {
        LaunchStar(screenPoint);
    }
}

void ExperienceStarsManager::CompleteFlight() {
    if (onComplete) {
        // Moved out and cleared before the call, so a completion that starts another flight can
        // store its own callback without having it wiped.
        std::function<void()> completion = std::move(onComplete);
        onComplete = nullptr;
        completion();
    }
}

void ExperienceStarsManager::LaunchStar(const Engine::Vector2& screenPoint) {
    const ExperienceStarsFlightData* data = starsData.Get();
    Engine::GameObject* object = starsPool ? starsPool->GetPooledObject() : nullptr;
    auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
    // Returning here adds nothing to the list; if it stays empty, Update completes the gain on its
    // next run.
    if (!data || !rect || !starsHolder) {
        return;
    }
    const float offsetX = Engine::Random::Range(-START_SPREAD, START_SPREAD);
    const float offsetY = Engine::Random::Range(-START_SPREAD, START_SPREAD);
    rect->transform()->SetParent(starsHolder->transform(), false);
    // Both anchors sit at the holder's centre because HolderPointOfScreen and the end point count
    // from there.
    rect->SetAnchorMin(Engine::Vector2(0.5f));
    rect->SetAnchorMax(Engine::Vector2(0.5f));
    const Engine::Vector2 start = HolderPointOfScreen(screenPoint) + Engine::Vector2(offsetX, offsetY);
    rect->SetAnchoredPosition(start);
    const Engine::Vector3 sphere = Engine::Random::onUnitSphere();
    // Dropping z shortens the vector, so bursts also differ in reach: (0.6, 0, 0.8) with a
    // distance of 100 moves the star 60.
    const Engine::Vector2 direction(sphere.x, sphere.y);

    ExpStarData star;
    star.star = rect;
    star.startPoint = start;
    star.middlePoint = start + direction * data->FirstStageDistance();
    star.key1 = start + direction * data->Key1();
    // Unlike key1, this point is not relative to the start; it is counted from the holder's
    // centre.
    star.key2 = data->Key2();
    star.endPoint = Engine::Vector2(0.0f);
    star.startTime = static_cast<float>(Engine::Time::time);
    star.duration1 = data->FirstStageDuration();
    star.duration2 = data->SecondStageDuration();
    star.SetCurves(data);
    star.SetTrail(TakeTrail(start));
    starsInfo.push_back(std::move(star));
}

UI::Particle::UIParticleTrail* ExperienceStarsManager::TakeTrail(const Engine::Vector2& position) {
    Engine::GameObject* object = trailPool ? trailPool->GetPooledObject() : nullptr;
    auto* trail = object ? object->GetComponent<UI::Particle::UIParticleTrail>() : nullptr;
    if (!trail) {
        return nullptr;
    }
    // Made once, from the settings of the first trail that has some, then shared by later trails.
    if (!particlePool && trail->Settings()) {
        particlePool = std::make_shared<UI::Particle::UIParticlePool>(*trail->Settings(), ParticlesParent(),
                                                                      PARTICLE_POOL_CAPACITY);
    }
    trail->SetPool(particlePool);
    trail->SetAnchoredPos(position);
    trail->transform()->SetLocalScale(Engine::Vector3(1.0f));
    trail->Init();
    trail->IsPlaying = true;
    return trail;
}

void ExperienceStarsManager::Update() {
    if (starsInfo.empty()) {
        CompleteFlight();  // nothing flew (no star template): the bar still fills, a frame later
        return;
    }
    const float now = static_cast<float>(Engine::Time::time);
    for (std::size_t i = 0; i < starsInfo.size();) {
        if (!starsInfo[i].Step(now)) {
            ++i;
            continue;
        }
        // Erasing moves the next star to index i, so i stays; stepping on would skip that star for
        // this frame.
        starsInfo.erase(starsInfo.begin() + static_cast<std::ptrdiff_t>(i));
        starIconBounce.Bounce();
        if (ExperienceUIController* ui = experienceUIController.Get()) {
            ui->OnStarHitted();
        }
    }
    if (starsInfo.empty()) {
        CompleteFlight();
    }
}

void ExperienceStarsManager::Spawn2Stars() {
    // Goes through the full gain, so the points really enter the save and can raise the level.
    ExperienceController::GainXPPoints(2);
}
void ExperienceStarsManager::Spawn5Stars() {
    ExperienceController::GainXPPoints(5);
}
void ExperienceStarsManager::Spawn10Stars() {
    ExperienceController::GainXPPoints(10);
}

}  // namespace Lumaris::Ironpact
