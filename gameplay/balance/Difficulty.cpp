/*
 * Turns difficulties into text and checks whether a number is one of them.
 */
#include "gameplay/balance/Difficulty.h"

namespace Lumaris::Ironpact {

std::string DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return "Easy";
        case Difficulty::Normal:
            return "Normal";
        case Difficulty::Medium:
            return "Medium";
        case Difficulty::Hard:
            return "Hard";
        case Difficulty::Default:
            return "Default";
    }
    return std::to_string(static_cast<int>(difficulty));
}

bool IsDifficulty(int value) {
    // The range test relies on the values running without gaps from 0 to 4: 4 passes, -1 and 5
    // fail.
    return value >= static_cast<int>(Difficulty::Easy) && value <= static_cast<int>(Difficulty::Default);
}

}  // namespace Lumaris::Ironpact
