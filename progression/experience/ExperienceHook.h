#pragma once

#include <functional>
#include <optional>

namespace Lumaris::Ironpact {

// The game loop's link to the player's experience, set by the experience module when it starts. While
// it is unset, crediting experience is logged and skipped, and no question about experience has an
// answer.
class ExperienceHook {
public:
    struct Experience {
        std::function<void(int amount)> gainXPPoints;
        std::function<int()> experiencePoints;
        std::function<int(int level)> xpPointsRequiredForLevel;
    };

    static void Set(Experience experience) { current = std::move(experience); }
    static void Clear() { current.reset(); }
    static bool IsSet() { return current.has_value(); }

    static void GainXPPoints(int amount);
    static std::optional<int> ExperiencePoints();
    static std::optional<int> GetXpPointsRequiredForLevel(int level);

private:
    static inline std::optional<Experience> current;
};

}  // namespace Lumaris::Ironpact
