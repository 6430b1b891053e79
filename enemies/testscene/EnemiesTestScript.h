#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enemies/BaseEnemyBehavior.h"
#include "enemies/EnemyType.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class NavMeshData;
}

namespace Lumaris::Ironpact {

class StandInCharacter;

// Plays the enemies' test scene on the fixed step: spawns each kind in turn through the room, walks the
// stand-in target through the distances its machine reacts to and behind cover, kills it, then lines up
// every kind, elites and both bosses for a look. It logs, itself, every state change, hit and death.
class EnemiesTestScript : public Engine::Behaviour {
public:
    // Where the target stands from the enemy it faces.
    enum class Spot { Far, InVision, InAttack, InFlee, Close, BehindCover, At };
    struct Stand {
        Spot spot;
        float seconds;
        float metres = 0.0f;  // for `At`
    };
    struct Walk {
        EnemyType type;
        const char* name;
        std::vector<Stand> stands;
    };

    void Setup(StandInCharacter* target, Engine::Transform* cover, bool lineUpOnly,
               std::unique_ptr<Engine::NavMeshData> navMeshData);
    void FixedUpdate() override;
    // No level runs here, so the bars are kept over their enemies by the scene.
    void LateUpdate() override;
    void OnDestroy() override;

    static const std::vector<Walk>& Walks();

private:
    void SpawnNext();
    void FollowCurrent();
    void PlaceTarget(const Stand& stand);
    float SpotDistance(const Stand& stand) const;
    void ReportChanges();
    void KillCurrent();
    void LineUp();
    void AddArrows();
    BaseEnemyBehavior* Spawn(EnemyType type, const Engine::Vector3& at, bool isElite);

    Engine::Ref<StandInCharacter> target;
    Engine::Ref<Engine::Transform> cover;
    std::unique_ptr<Engine::NavMeshData> navMesh;
    bool lineUpOnly = false;
    bool linedUp = false;
    bool ignoredAttackAfterDamage = false;
    std::size_t walkIndex = 0;
    std::size_t standIndex = 0;
    float standTime = 0.0f;
    float afterDeathTime = 0.0f;
    Engine::Ref<BaseEnemyBehavior> current;
    int lastState = -1;
    bool reportedDeath = false;
    bool seenAlive = false;
    std::vector<Engine::Ref<BaseEnemyBehavior>> lineUp;
};

}  // namespace Lumaris::Ironpact
