#pragma once

#include "core/utils/DuoFloat.h"
#include "core/utils/DuoVector3.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris::Ironpact {

// The shape of a flying experience star (settings record): a straight burst away from the character,
// then a curve into the bar's star icon. Each range read gives a fresh random pick, so no two stars fly
// alike.
class ExperienceStarsFlightData {
public:
    const Engine::AnimationCurve& PathCurve1() const { return pathCurve1; }
    const Engine::AnimationCurve& StarsScale1() const { return starsScale1; }
    const Engine::AnimationCurve& PathCurve2() const { return pathCurve2; }
    const Engine::AnimationCurve& StarsScale2() const { return starsScale2; }
    float FirstStageDistance() const { return firstStageDistance.Random(); }
    float FirstStageDuration() const { return firstStageDuration.Random(); }
    float Key1() const { return key1.Random(); }
    Engine::Vector2 Key2() const {
        const Engine::Vector3 pick = key2.Random();
        return {pick.x, pick.y};
    }
    float SecondStageDuration() const { return secondStageDuration.Random(); }

    const DuoFloat& FirstStageDistanceRange() const { return firstStageDistance; }
    const DuoFloat& FirstStageDurationRange() const { return firstStageDuration; }
    const DuoFloat& SecondStageDurationRange() const { return secondStageDuration; }

private:
    IRONPACT_REFLECT_FRIEND(ExperienceStarsFlightData, pathCurve1, starsScale1, firstStageDistance,
                            firstStageDuration, pathCurve2, starsScale2, key1, key2, secondStageDuration)
    Engine::AnimationCurve pathCurve1;
    Engine::AnimationCurve starsScale1;
    DuoFloat firstStageDistance;
    DuoFloat firstStageDuration;
    Engine::AnimationCurve pathCurve2;
    Engine::AnimationCurve starsScale2;
    DuoFloat key1;
    DuoVector3 key2;
    DuoFloat secondStageDuration;
};

}  // namespace Lumaris::Ironpact
