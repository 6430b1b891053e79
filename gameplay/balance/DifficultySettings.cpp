/*
 * Converts difficulty settings to and from one JSON object. Reading fills the settings first and
 * validates the stored values afterwards.
 */
#include "gameplay/balance/DifficultySettings.h"

#include "progression/upgrades/RecordCheck.h"

namespace Engine {

using Lumaris::RecordCheck;
using Lumaris::Ironpact::DifficultySettings;

void JsonTraits<DifficultySettings>::Write(JsonWriter& writer, const DifficultySettings& settings) {
    writer.BeginObject();
    WriteFields(writer, settings);
    writer.EndObject();
}

void JsonTraits<DifficultySettings>::Read(const JsonReader& reader, DifficultySettings& settings) {
    ReadFields(reader, settings);
    // An enum variable can hold a number that no enumerator names, so the raw integer is checked.
    if (!Lumaris::Ironpact::IsDifficulty(static_cast<int>(settings.difficulty))) {
        RecordCheck::FailAt(reader, "difficulty", "expected a difficulty from 0 to 4");
    }
    const std::pair<const char*, float> factors[] = {
        {"healthMult", settings.healthMult},
        {"damageMult", settings.damageMult},
        {"restoredHpMult", settings.restoredHpMult},
    };
    for (const auto& [name, value] : factors) {
        // The negated comparison also rejects NaN, which a test for value <= 0 would let through.
        if (!(value > 0.0f)) {
            RecordCheck::FailAt(reader, name, "expected a factor above 0");
        }
    }
}

}  // namespace Engine
