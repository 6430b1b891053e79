/*
 * Checks which layers of the project's table meet, how that shows in raycasts and trigger events,
 * and how malformed layer text is refused. The layer names and the collision matrix are shared by
 * the whole process, so the fixtures reset the matrix after each test. Layers are looked up by
 * name through Layer, which reports a name the table lacks.
 */
#include <gtest/gtest.h>

#include <string>

#include "PhysicsScene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ProjectLayers.h"
#include "engine/reflect/JsonError.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

using namespace PhysicsScene;

// A negative number means the name is unknown. The expectation records this with the name but does
// not stop the test, so the negative number still reaches the caller.
int Layer(const char* name) {
    const int layer = LayerMask::NameToLayer(name);
    EXPECT_GE(layer, 0) << name;
    return layer;
}

// The project's own table, read from its layer file.
TEST(ProjectLayersTest, TheProjectMatrixKeepsEachLayerToWhatItMeets) {
    struct Pair {
        const char* a;
        const char* b;
        bool meet;
    };
    const Pair pairs[] = {
        {"PlayerProjectile", "Enemy", true},
        {"PlayerProjectile", "Obstacle", true},
        {"PlayerProjectile", "Player", false},
        {"PlayerProjectile", "Ground", false},
        {"PlayerProjectile", "EnemyDetector", false},
        {"EnemyDetector", "Enemy", true},
        {"EnemyDetector", "Player", false},
        {"EnemyDetector", "Obstacle", false},
        {"EnemyDetector", "Default", false},
        {"EnemyProjectile", "Player", true},
        {"EnemyProjectile", "Enemy", false},
        {"SpawnObject", "Player", true},
        {"SpawnObject", "Enemy", false},
        {"Interactable", "Player", true},
        {"Interactable", "Enemy", false},
        {"Ragdoll", "Player", false},
        {"Ragdoll", "Enemy", false},
        {"Ragdoll", "Ground", true},
        {"Ragdoll", "Ragdoll", true},
        {"Player", "Enemy", true},
        {"Enemy", "Obstacle", true},
        {"UI", "Default", false},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(std::string(pair.a) + " / " + pair.b);
        EXPECT_EQ(Physics::LayersCollide(Layer(pair.a), Layer(pair.b)), pair.meet);
        // Asked in both orders, because the matrix has to be symmetric.
        EXPECT_EQ(Physics::LayersCollide(Layer(pair.b), Layer(pair.a)), pair.meet);
    }
    EXPECT_EQ(Layer("Ragdoll"), 14);
    // 768 is 256 + 512, bits 8 and 9. With "Enemy" at 9, "Obstacle" is layer 8.
    EXPECT_EQ(LayerMask::GetMask({"Obstacle", "Enemy"}), 768);
    // 0x148 is 256 + 64 + 8, so bits 8, 6 and 3 are set. The detector's layer is in neither mask,
    // which the scene test below relies on.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Player", "Obstacle"}), 0x148);
    EXPECT_FALSE(LayerMask::Contains(0x148, Layer("EnemyDetector")));
    EXPECT_FALSE(LayerMask::Contains(768, Layer("EnemyDetector")));
}

class ProjectLayersSceneTest : public ::testing::Test {
protected:
    void TearDown() override { Physics::ResetCollisionMatrix(); }
    TestWorld world{0.02f};
};

// The enemies' sight ray (mask 0x148) passes the character's detector sphere and finds the character.
TEST_F(ProjectLayersSceneTest, TheSightRayIsNotStoppedByTheDetectorSphere) {
    Box("Character", {0, 1.5f, 0}, Vector3(1.0f), Layer("Player"));
    // Encloses the character with a radius of 6, so a ray that noticed it would stop after 4
    // units.
    SphereCollider* detector = Sphere("Detector", {0, 1.5f, 0}, 6.0f, Layer("EnemyDetector"));
    detector->SetIsTrigger(true);
    world.Step();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1.5f, 10}, {0, 0, -1}, hit, 20.0f, 0x148));
    EXPECT_EQ(hit.collider->name(), "Character");
    // The ray starts at z 10 and the box of size 1 has its near face at z 0.5.
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);
}

// A player bullet's trigger meets an enemy and not the character that fired it.
TEST_F(ProjectLayersSceneTest, APairThatMustNotMeetReportsNoTrigger) {
    struct Counter : Behaviour {
        int enters = 0;
        void OnTriggerEnter(Collider&) override { ++enters; }
    };
    SphereCollider* bullet = Sphere("Bullet", {0, 1, 0}, 0.2f, Layer("PlayerProjectile"));
    bullet->SetIsTrigger(true);
    // Kinematic, so the bullet stays where it overlaps the boxes instead of falling away.
    Kinematic(*bullet);
    auto* counter = bullet->gameObject()->AddComponent<Counter>();
    // Shares the bullet's position, so nothing but the layer rule can keep the count at 0.
    Box("Character", {0, 1, 0}, Vector3(1.0f), Layer("Player"));
    world.Step(2);
    EXPECT_EQ(counter->enters, 0);

    Box("Enemy", {0, 1, 0}, Vector3(1.0f), Layer("Enemy"));
    world.Step(2);
    // The same bullet does report a layer it meets, which gives the zero above its meaning. Two
    // steps of overlap still count as one enter.
    EXPECT_EQ(counter->enters, 1);
}

// One malformed table: the name becomes part of the test's name, so it is kept to letters, and the
// message is a piece of the expected error text.
struct BadLayerFile {
    const char* name;
    const char* text;
    const char* message;
};

class BadLayerFileTest : public ::testing::TestWithParam<BadLayerFile> {
protected:
    void TearDown() override { Physics::ResetCollisionMatrix(); }
};

TEST_P(BadLayerFileTest, IsRefusedWithFileAndPathAndTheTableIsKept) {
    try {
        ProjectLayers::LoadText(GetParam().text, "project/layers.json");
        FAIL() << "no error";
    } catch (const JsonError& error) {
        // Looks for a part of the text, so a row can leave out the file name and give only the
        // path and the reason.
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
    // The rows name no "Enemy" layer, so finding it at 9 shows that the refused text replaced
    // nothing.
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 9);
    EXPECT_FALSE(Physics::LayersCollide(Layer("EnemyDetector"), Layer("Player")));
}

// Paths count entries from 0, so /layers/1 is the second layer. Number 32 is the first one past
// the valid range, and in "ListsDisagree" A lists B while B's own list is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLayerFileTest,
    ::testing::Values(
        BadLayerFile{"NumberOutOfRange", R"({"layers": [{"number": 32, "name": "Far"}], "tags": []})",
                     "project/layers.json: /layers/0: layer number 32 is outside 0-31"},
        BadLayerFile{"NameTwice",
                     R"({"layers": [{"number": 1, "name": "A"}, {"number": 2, "name": "A"}], "tags": []})",
                     "/layers/1: two layers are named \"A\""},
        BadLayerFile{"NumberTwice",
                     R"({"layers": [{"number": 1, "name": "A"}, {"number": 1, "name": "B"}], "tags": []})",
                     "/layers/1: layer 1 is named twice"},
        BadLayerFile{"UnknownLayerInList",
                     R"({"layers": [{"number": 1, "name": "A", "collidesWith": ["B"]}], "tags": []})",
                     "/layers/0/collidesWith/0: no layer is named \"B\""},
        BadLayerFile{"ListsDisagree", R"({"layers": [{"number": 1, "name": "A", "collidesWith": ["B"]},
                                                     {"number": 2, "name": "B", "collidesWith": []}], "tags": []})",
                     "/layers/0: layers \"A\" and \"B\" disagree on whether they meet"},
        BadLayerFile{"MissingName", R"({"layers": [{"number": 1}], "tags": []})",
                     "/layers/0: missing field \"name\""}),
    [](const ::testing::TestParamInfo<BadLayerFile>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace Engine
