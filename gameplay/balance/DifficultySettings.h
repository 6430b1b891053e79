#pragma once

#include "engine/reflect/Json.h"
#include "gameplay/balance/Difficulty.h"

namespace Lumaris::Ironpact {

// The multipliers of one difficulty: enemy health and damage, and the health restored to the player.
class DifficultySettings {
public:
    Ironpact::Difficulty difficulty = Ironpact::Difficulty::Default;
    float healthMult = 1.0f;
    float damageMult = 1.0f;
    float restoredHpMult = 1.0f;

    Ironpact::Difficulty GetDifficulty() const { return difficulty; }
    float HealthMult() const { return healthMult; }
    float DamageMult() const { return damageMult; }
    float RestoredHpMult() const { return restoredHpMult; }
};
IRONPACT_REFLECT(DifficultySettings, difficulty, healthMult, damageMult, restoredHpMult)

}  // namespace Lumaris::Ironpact

namespace Engine {

// A preset must name a known difficulty and multiply by positive factors.
template <>
struct JsonTraits<Lumaris::Ironpact::DifficultySettings> {
    static void Write(JsonWriter& writer, const Lumaris::Ironpact::DifficultySettings& settings);
    static void Read(const JsonReader& reader, Lumaris::Ironpact::DifficultySettings& settings);
};

}  // namespace Engine
