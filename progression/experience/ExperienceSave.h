/*
 * Holds the player's progress as two plain numbers that are reflected for saving; the rules on
 * levels and points lie with the callers.
 */
#pragma once

#include "core/save/ISaveObject.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris::Ironpact {

// The experience level and every point ever gained: {"currentLevel":1,"currentExperiencePoints":0}.
class ExperienceSave : public ISaveObject {
public:
    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int level) { currentLevel = level; }
    int CurrentExperiencePoints() const { return currentExperiencePoints; }
    void SetCurrentExperiencePoints(int points) { currentExperiencePoints = points; }
    // Nothing to gather here: the setters already write into the reflected fields.
    void Flush() override {}

private:
    IRONPACT_REFLECT_FRIEND(ExperienceSave, currentLevel, currentExperiencePoints)
    int currentLevel = 1;
    int currentExperiencePoints = 0;
};

}  // namespace Lumaris::Ironpact
