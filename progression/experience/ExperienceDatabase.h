#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetReadContext.h"
#include "engine/reflect/Reflect.h"
#include "progression/experience/ExperienceLevelData.h"

namespace Lumaris::Ironpact {

// The experience table in level order (settings record). Thresholds start at 0 and rise strictly, and no
// character asks for a level past the table, so every level can be reached and every character unlocked.
class ExperienceDatabase {
public:
    struct Problem {
        std::string path;
        std::string expected;
    };

    const std::vector<ExperienceLevelData>& ExperienceData() const { return experienceData; }

    // Numbers the rows: the first is level 1.
    void Init();
    // The row of that level, clamped to the table: below 1 the first row, past the table the last.
    const ExperienceLevelData& GetDataForLevel(int level) const;

    // The first fault of the table, given the highest level a character asks for.
    std::optional<Problem> FindProblem(int highestRequiredLevel) const;
    void Validate(Engine::AssetReadContext& context);

private:
    IRONPACT_REFLECT_FRIEND(ExperienceDatabase, experienceData)
    std::vector<ExperienceLevelData> experienceData;
};

}  // namespace Lumaris::Ironpact
