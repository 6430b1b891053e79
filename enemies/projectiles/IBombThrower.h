#pragma once

namespace Lumaris::Ironpact {

class BossBombBehaviour;

// Whoever throws bombs hears of each explosion (to shake the camera by how close it was).
class IBombThrower {
public:
    virtual ~IBombThrower() = default;
    virtual void OnBombExploded(BossBombBehaviour& bomb, bool playerHitted) = 0;
};

}  // namespace Lumaris::Ironpact
