/*
 * Turns a level into its table row and checks the table against its rules. GetDataForLevel relies
 * on what Validate enforces, above all that there is at least one row. FindProblem holds the rules
 * and only describes the first breach; Validate gathers the highest level the characters require
 * and turns that description into a JsonError.
 */
#include "progression/experience/ExperienceDatabase.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/JsonError.h"
#include "gameplay/characters/CharactersDatabase.h"

namespace Lumaris::Ironpact {

void ExperienceDatabase::Init() {
    for (std::size_t i = 0; i < experienceData.size(); ++i) {
        experienceData[i].SetLevel(static_cast<int>(i) + 1);
    }
}

const ExperienceLevelData& ExperienceDatabase::GetDataForLevel(int level) const {
    // With five rows last is 4: level 3 gives index 2, level 0 is clamped to index 0 and level 9
    // to index 4. An empty table would make last -1, below the lower bound, which std::clamp does
    // not allow.
    const int last = static_cast<int>(experienceData.size()) - 1;
    return experienceData[static_cast<std::size_t>(std::clamp(level - 1, 0, last))];
}

std::optional<ExperienceDatabase::Problem> ExperienceDatabase::FindProblem(int highestRequiredLevel) const {
    if (experienceData.empty()) {
        return Problem{"/experienceData", "at least one row"};
    }
    if (experienceData.front().ExperienceRequired() != 0) {
        return Problem{"/experienceData/0/experienceRequired", "0: the first level needs no experience"};
    }
    for (std::size_t i = 1; i < experienceData.size(); ++i) {
        // Equal thresholds fail too: 0, 10, 10 is reported at index 2, which is the row of level
        // 3.
        if (experienceData[i].ExperienceRequired() <= experienceData[i - 1].ExperienceRequired()) {
            return Problem{"/experienceData/" + std::to_string(i) + "/experienceRequired",
                           "more than the row before it (" +
                               std::to_string(experienceData[i - 1].ExperienceRequired()) + ")"};
        }
    }
    if (highestRequiredLevel > static_cast<int>(experienceData.size())) {
        return Problem{"/experienceData", "a row for level " + std::to_string(highestRequiredLevel) +
                                              ", which a character requires"};
    }
    return std::nullopt;
}

void ExperienceDatabase::Validate(Engine::AssetReadContext& context) {
    // Starts at 1, so without characters no more than the first row is asked for.
    int highestRequiredLevel = 1;
    for (CharactersDatabase* characters : context.database().GetAll<CharactersDatabase>()) {
        for (const Character& character : characters->Characters()) {
            highestRequiredLevel = std::max(highestRequiredLevel, character.RequiredLevel());
        }
    }
    if (const std::optional<Problem> problem = FindProblem(highestRequiredLevel)) {
        throw Engine::JsonError(context.source(), problem->path, "expected " + problem->expected);
    }
}

}  // namespace Lumaris::Ironpact
