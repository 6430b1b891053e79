#pragma once

#include "engine/reflect/Reflect.h"

namespace Lumaris::Ironpact {

// One row of the experience table: the total points at which its level is reached.
class ExperienceLevelData {
public:
    int ExperienceRequired() const { return experienceRequired; }
    // 1 for the first row; numbered when the database starts.
    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    void SetExperienceRequred(int amount) { experienceRequired = amount; }

private:
    IRONPACT_REFLECT_FRIEND(ExperienceLevelData, experienceRequired)
    int experienceRequired = 0;
    int level = 0;
};

}  // namespace Lumaris::Ironpact
