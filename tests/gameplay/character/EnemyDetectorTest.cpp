#include <vector>

#include "engine/physics/SphereCollider.h"
#include "tests/gameplay/character/CharacterFixture.h"

namespace Lumaris::Ironpact {
namespace {

// Records every report of the detector.
class ReportLog : public IEnemyDetector {
public:
    std::vector<IEnemyBehavior*> reports;
    void OnCloseEnemyChanged(IEnemyBehavior* enemy) override { reports.push_back(enemy); }
};

// A bare detector with its trigger sphere at the origin, on the detector layer.
class EnemyDetectorTest : public CharacterFixture {
protected:
    EnemyDetectorTest() {
        Engine::GameObject* object = Engine::GameObject::Create("Detector");
        object->SetLayer(Engine::LayerMask::NameToLayer("EnemyDetector"));
        sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(5.0f);
        detector = object->AddComponent<EnemyDetector>();
        detector->Initialise(&log);
    }
    // The log goes before the world tears the detector down.
    ~EnemyDetectorTest() override {
        if (detector) {
            detector->Initialise(nullptr);
        }
    }

    Engine::SphereCollider* sphere = nullptr;
    EnemyDetector* detector = nullptr;
    ReportLog log;
};

TEST_F(EnemyDetectorTest, EqualDistancesKeepTheFirstToEnter) {
    ScriptedEnemy* first = SpawnEnemy({3.0f, 0.0f, 0.0f});
    world.Step(2);
    ScriptedEnemy* second = SpawnEnemy({-3.0f, 0.0f, 0.0f});
    world.Step(2);
    EXPECT_EQ(detector->ClosestEnemy(), first);
    EXPECT_EQ(detector->DetectedEnemiesCount(), 2);
    ASSERT_EQ(log.reports.size(), 1u);
    StepSeconds(1.5);  // periodic checks change nothing on a tie
    EXPECT_EQ(log.reports.size(), 1u);
    second->transform()->SetPosition({-2.0f, 0.0f, 0.0f});
    StepSeconds(1.1);
    EXPECT_EQ(detector->ClosestEnemy(), second);
}

TEST_F(EnemyDetectorTest, TheDeadAreNeverChosenAndADeathReportsTheNext) {
    ScriptedEnemy* near = SpawnEnemy({1.0f, 0.0f, 0.0f});
    ScriptedEnemy* far = SpawnEnemy({4.0f, 0.0f, 0.0f});
    world.Step(2);
    ASSERT_EQ(detector->ClosestEnemy(), near);
    near->Die();
    EXPECT_EQ(detector->ClosestEnemy(), far);
    EXPECT_EQ(detector->DetectedEnemiesCount(), 1);
    far->dead = true;  // dead without the event: listed but never chosen
    detector->UpdateClosestEnemy();
    EXPECT_EQ(detector->ClosestEnemy(), nullptr);
    EXPECT_EQ(log.reports.back(), nullptr);
    far->Die();
    EXPECT_EQ(detector->DetectedEnemiesCount(), 0);
}

TEST_F(EnemyDetectorTest, AListedEnemyIsNeverAddedTwice) {
    ScriptedEnemy* enemy = SpawnEnemy({2.0f, 0.0f, 0.0f});
    world.Step(2);
    detector->OnTriggerEnter(*enemy->GetComponent<Engine::Collider>());
    detector->TryAddClosestEnemy(*enemy);
    EXPECT_EQ(detector->DetectedEnemiesCount(), 1);
    EXPECT_EQ(detector->DetectedEnemies().size(), 1u);
}

TEST_F(EnemyDetectorTest, AnEnemyOutsideChangesNothingUntilItEnters) {
    ScriptedEnemy* inside = SpawnEnemy({4.0f, 0.0f, 0.0f});
    ScriptedEnemy* outside = SpawnEnemy({0.0f, 0.0f, 9.0f});
    world.Step(2);
    detector->TryAddClosestEnemy(*outside);  // too far: ignored
    EXPECT_EQ(detector->DetectedEnemiesCount(), 1);
    outside->transform()->SetPosition({0.0f, 0.0f, 1.0f});
    world.Step(2);
    EXPECT_EQ(detector->ClosestEnemy(), outside);
    EXPECT_EQ(detector->DetectedEnemiesCount(), 2);
    static_cast<void>(inside);
}

TEST_F(EnemyDetectorTest, PeriodicChecksRunOnlyWithTwoOrMore) {
    ScriptedEnemy* only = SpawnEnemy({4.0f, 0.0f, 0.0f});
    world.Step(2);
    ASSERT_EQ(log.reports.size(), 1u);
    // Alone, it stays the target wherever it goes inside; a second one further away does not change it.
    only->transform()->SetPosition({4.5f, 0.0f, 0.0f});
    ScriptedEnemy* second = SpawnEnemy({0.0f, 0.0f, 3.0f});
    world.Step(2);
    EXPECT_EQ(detector->ClosestEnemy(), second);  // its entry re-evaluates
    second->transform()->SetPosition({0.0f, 0.0f, 4.9f});
    only->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    StepSeconds(1.1);  // with two listed, the periodic check finds the change
    EXPECT_EQ(detector->ClosestEnemy(), only);
}

TEST_F(EnemyDetectorTest, ADestroyedEnemyLeavesByItsTriggerExit) {
    ScriptedEnemy* doomed = SpawnEnemy({1.0f, 0.0f, 0.0f});
    ScriptedEnemy* other = SpawnEnemy({3.0f, 0.0f, 0.0f});
    world.Step(2);
    ASSERT_EQ(detector->ClosestEnemy(), doomed);
    Engine::Destroy(doomed->gameObject());
    world.Step(3);
    EXPECT_EQ(detector->DetectedEnemiesCount(), 1);
    EXPECT_EQ(detector->ClosestEnemy(), other);
    EXPECT_EQ(log.reports.back(), other);
}

// The ring sits under its target, so a target destroyed outright takes the ring with it.
TEST_F(EnemyDetectorTest, TheNextTargetGetsARingAfterOneWasDestroyedWithIt) {
    CharacterBehaviour* character = SpawnCharacter();
    ScriptedEnemy* doomed = SpawnEnemy({1.0f, 0.0f, 1.0f});
    ScriptedEnemy* next = SpawnEnemy({3.0f, 0.0f, 3.0f});
    world.Step(2);
    ASSERT_EQ(character->ClosestEnemyBehaviour(), doomed);
    ASSERT_EQ(character->TargetRing()->transform()->parent(), doomed->transform());
    Engine::Destroy(doomed->gameObject());
    world.Step(3);
    ASSERT_EQ(character->ClosestEnemyBehaviour(), next);
    ASSERT_NE(character->TargetRing(), nullptr);
    EXPECT_EQ(character->TargetRing()->transform()->parent(), next->transform());
    EXPECT_TRUE(character->TargetRing()->activeSelf());
}

TEST_F(EnemyDetectorTest, ReloadForgetsEveryoneWithoutAReport) {
    SpawnEnemy({1.0f, 0.0f, 0.0f});
    world.Step(2);
    detector->Reload();
    EXPECT_EQ(detector->DetectedEnemiesCount(), 0);
    EXPECT_EQ(detector->ClosestEnemy(), nullptr);
    EXPECT_EQ(log.reports.size(), 1u);
}

// After a revive the list is empty though the enemies never left: shrinking the sphere for a few
// physics steps makes the engine report them all again.
TEST_F(EnemyDetectorTest, ResetDetectorFindsTheEnemiesAlreadyInside) {
    CharacterBehaviour* character = SpawnCharacter();
    Engine::Destroy(detector->gameObject());
    detector = nullptr;  // the character's own detector is the one under test
    ScriptedEnemy* enemy = SpawnEnemy({2.0f, 0.0f, 2.0f});
    world.Step(2);
    EnemyDetector* own = character->EnemyDetector();
    ASSERT_EQ(own->ClosestEnemy(), enemy);
    const float radius = own->DetectorRadius();
    character->Reload(true);
    character->Activate(false);
    character->ResetDetector();
    EXPECT_EQ(own->DetectorRadius(), 0.0f);
    world.Step(5);
    EXPECT_EQ(own->DetectorRadius(), radius);
    EXPECT_EQ(own->ClosestEnemy(), enemy);
    EXPECT_EQ(character->ClosestEnemyBehaviour(), enemy);
}

}  // namespace
}  // namespace Lumaris::Ironpact
