#pragma once

namespace Lumaris::Ironpact {

class TutorialHelper {
public:
    // The game never skips its tutorials.
    static bool IsTutorialSkipped() { return false; }
};

}  // namespace Lumaris::Ironpact
