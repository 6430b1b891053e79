/*
 * Checks the built model files against what gameplay looks up by name: transform paths, clip
 * names, event names and relative sizes. Each test fetches models through ModelLibrary, usually
 * instantiates them into the fixture's world, and inspects the resulting transforms, clips or
 * skinned renderer. The helpers produce the lists of model names and read events, poses and
 * heights, so a model added to a list is covered by the tests that loop over it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/model/Model.h"
#include "engine/model/ModelLibrary.h"
#include "engine/model/Ragdoll.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// Path from the model's root to the right hand; the tests append the name of the attachment point
// to it.
constexpr const char* kHand = "Hips/Spine/Chest/UpperArm.R/LowerArm.R/Hand.R";
const std::vector<std::string> kEnemyKinds = {"pistol", "batmelee", "demo",     "sniper",
                                              "rifle",  "cowboy",   "grenader", "shotguner"};
const std::vector<std::string> kGuns = {"MyPistol", "MyMiniGun", "Minigun",  "AK47",
                                        "M4Gun",    "Shotgun",   "TeslaGun", "LavaLauncher"};

// Names run from character_01 to character_06 for the given stage. The order is the same for each
// stage, so equal indices in two lists refer to the same character.
std::vector<std::string> Characters(int stage) {
    std::vector<std::string> names;
    for (int character = 1; character <= 6; ++character) {
        names.push_back("characters/character_0" + std::to_string(character) + "_stage" +
                        std::to_string(stage));
    }
    return names;
}

// Eight kinds in a regular and an elite version plus two bosses make 18 names.
std::vector<std::string> Enemies() {
    std::vector<std::string> names;
    for (const std::string& kind : kEnemyKinds) {
        names.push_back("enemies/" + kind);
        names.push_back("enemies/" + kind + "_elite");
    }
    names.push_back("enemies/boss_bomber");
    names.push_back("enemies/boss_sniper");
    return names;
}

// Keeps the order in which the clip stores its events, so comparing the result with a list also
// checks order and repetition.
std::vector<std::string> EventNames(const AnimationClip& clip) {
    std::vector<std::string> names;
    for (const AnimationEvent& event : clip.events) {
        names.push_back(event.functionName);
    }
    return names;
}

// The clip's pose at `time` over the rest pose, as the animator would set it.
void ApplyPose(GameObject& root, const AnimationClip& clip, float time) {
    // Values are set, not added, so posing a channel again replaces its earlier value. The fatal
    // check leaves this helper alone; the calling test carries on after it.
    for (const ClipChannel& channel : clip.channels) {
        Transform* target = root.transform()->Find(channel.path);
        ASSERT_NE(target, nullptr) << channel.path;
        const Vector4 value = channel.Sample(time);
        if (channel.property == ClipProperty::Rotation) {
            // The sampled vector holds x, y, z, w, while the Quaternion constructor takes w first.
            target->SetLocalRotation(Quaternion(value.w, value.x, value.y, value.z));
        } else if (channel.property == ClipProperty::Position) {
            // Vector3(value) drops the unused fourth component. Channels for other properties are
            // passed over.
            target->SetLocalPosition(Vector3(value));
        }
    }
}

// This is the world y of the top of the bounds, so it equals the height as long as the model
// stands at y = 0.
float Height(const GameObject& model) {
    return model.GetComponentInChildren<SkinnedMeshRenderer>()->bounds().max().y;
}

class GeneratedModelsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the folder is set before the test body
    // asks for a model.
    GeneratedModelsTest() {
        ModelLibrary::SetFolder(std::filesystem::path(IRONPACT_BINARY_DIR) / "assets" / "models");
    }

    TestWorld world{1.0f / 50.0f};
};

TEST_F(GeneratedModelsTest, CharactersCarryTheHandPointsTheirClipsAndARagdollAndGrowWithTheirStage) {
    for (int stage = 1; stage <= 3; ++stage) {
        for (const std::string& name : Characters(stage)) {
            SCOPED_TRACE(name);
            const auto model = ModelLibrary::Get(name);
            GameObject* character = model->Instantiate();
            for (const std::string& point : {std::string(kHand) + "/GunHand", std::string(kHand) + "/Muzzle",
                                             std::string("Hips/Spine/Chest/Neck/Head/HeadTop")}) {
                EXPECT_NE(character->transform()->Find(point), nullptr) << point;
            }
            for (const char* clip :
                 {"Idle", "Run", "Shot_Pistol", "Shot_Rifle", "Shot_Minigun", "Shot_Shotgun", "Shot_Tesla",
                  "Shot_Lava", "Jump", "Hit", "Grunt", "Death"}) {
                EXPECT_NE(model->FindClip(clip), nullptr) << clip;
            }
            const auto jump = model->FindClip("Jump");
            // The fatal check also guards the index below: events[0] is read once exactly one
            // event is known to exist.
            ASSERT_EQ(EventNames(*jump), std::vector<std::string>{"JumpEnding"});
            EXPECT_LT(jump->events[0].time, jump->length) << "the jump's end comes before the state can exit";
            auto* ragdoll = character->AddComponent<Ragdoll>();
            // The same count is expected for all characters and stages, so changing the ragdoll's
            // set of bodies means changing this number.
            EXPECT_EQ(ragdoll->bodyCount(), 11);
        }
    }
    for (std::size_t character = 0; character < 6; ++character) {
        // Heights are compared within one character across its stages, since different characters
        // need not be equally tall.
        const float first = Height(*ModelLibrary::Get(Characters(1)[character])->Instantiate());
        const float second = Height(*ModelLibrary::Get(Characters(2)[character])->Instantiate());
        const float third = Height(*ModelLibrary::Get(Characters(3)[character])->Instantiate());
        EXPECT_LT(first, second) << Characters(2)[character];
        EXPECT_LT(second, third) << Characters(3)[character];
    }
}

// The character faces +Z: in these poses the gun in its hand points where it faces, give or take a
// little recoil.
TEST_F(GeneratedModelsTest, TheGunHandPointsAlongTheCharactersForwardWhenIdleAndShooting) {
    // Two samples stand for the set: the first character at stage 1 and the last at stage 3.
    for (const std::string& name : {Characters(1)[0], Characters(3)[5]}) {
        const auto model = ModelLibrary::Get(name);
        GameObject* character = model->Instantiate();
        // Looked up once and read again after each pose; the transform follows the bones above it
        // in the hierarchy.
        const Transform* gunHand = character->transform()->Find(std::string(kHand) + "/GunHand");
        for (const char* clipName : {"Idle", "Shot_Pistol", "Shot_Rifle", "Shot_Minigun", "Shot_Shotgun",
                                     "Shot_Tesla", "Shot_Lava"}) {
            const auto clip = model->FindClip(clipName);
            // Fractions of the clip's length: its start, middle and end.
            for (const float at : {0.0f, 0.5f, 1.0f}) {
                SCOPED_TRACE(name + " " + clipName + " at " + std::to_string(at));
                ApplyPose(*character, *clip, at * clip->length);
                const Vector3 aim = gunHand->forward();
                // Height is removed before normalising, so this measures the heading alone. A dot
                // above 0.97 allows about 14 degrees to either side.
                EXPECT_GT(glm::dot(glm::normalize(Vector3(aim.x, 0.0f, aim.z)), Vector3(0, 0, 1)), 0.97f);
                // The forward vector has unit length, so 0.45 corresponds to a slope of about 27
                // degrees.
                EXPECT_LT(std::abs(aim.y), 0.45f) << "level enough to shoot along the ground";
            }
        }
    }
}

// The gun is held at its right-hand point and fires from its muzzle, down the barrel along +Z.
TEST_F(GeneratedModelsTest, GunsPointAlongZFromTheRightHandToTheMuzzle) {
    for (const std::string& gun : kGuns) {
        SCOPED_TRACE(gun);
        GameObject* object = ModelLibrary::Get("guns/" + gun)->Instantiate();
        const Transform* muzzle = object->transform()->Find("Gun/Muzzle");
        const Transform* right = object->transform()->Find("Gun/RightHand");
        const Transform* left = object->transform()->Find("Gun/LeftHand");
        // Fatal checks, because the pointers are dereferenced right below.
        ASSERT_NE(muzzle, nullptr);
        ASSERT_NE(right, nullptr);
        ASSERT_NE(left, nullptr);
        // Along +Z the order must be right hand, left hand, muzzle.
        EXPECT_GT(left->position().z, right->position().z);
        EXPECT_GT(muzzle->position().z, left->position().z);
        EXPECT_NEAR(glm::dot(muzzle->forward(), Vector3(0, 0, 1)), 1.0f, 1e-4f);
        const Bounds bounds = object->GetComponentInChildren<SkinnedMeshRenderer>()->bounds();
        // The muzzle may lie up to 0.05 before or behind the foremost point of the mesh.
        EXPECT_NEAR(muzzle->position().z, bounds.max().z, 0.05f) << "the muzzle ends the barrel";
    }
}

// Clip events name the receivers of the enemies' animation relay, one per callback type.
TEST_F(GeneratedModelsTest, EnemyClipsSendTheAttackEventsInOrderBeforeTheyEnd) {
    struct Case {
        const char* clip;
        bool loop;
        // The exact sequence expected; an empty list means that the clip must carry no events.
        std::vector<std::string> events;
    };
    // The whole table applies to every enemy model, so regular enemies must carry the boss clips
    // and bosses the regular ones. A new row is therefore a requirement on all 18 models.
    const std::vector<Case> cases = {
        {"Walk", true, {}},
        {"Run", true, {}},
        {"Idle", true, {}},
        {"Aim", true, {}},
        {"Shot", false, {"OnHitCallback", "OnHitFinishCallback"}},
        {"Burst", false, {"OnHitCallback", "OnHitCallback", "OnHitCallback", "OnHitFinishCallback"}},
        {"TwinShot", false, {"OnLeftHitCallback", "OnRightHitCallback", "OnHitFinishCallback"}},
        {"Reload", false, {"OnReloadFinishedCallback"}},
        {"Melee", false, {"OnHitCallback", "OnHitFinishCallback"}},
        {"Kick", false, {"OnBossKickCallback", "OnHitFinishCallback"}},
        {"Throw", true, {"OnHitCallback"}},
        {"GrenadeThrow", false, {"OnHitCallback", "OnHitFinishCallback"}},
        {"Detonate", false, {"OnHitFinishCallback"}},
        {"Hit_0", false, {}},
        {"Hit_1", false, {}},
        {"Enter", false, {"OnBossEnterFallCallback", "OnBossEnterFallFinishedCallback"}},
        {"BossWalk", true, {"OnBossLeftStepCallback", "OnBossRightStepCallback"}},
        {"BossDeath", false, {"OnBossDeathFallCallback"}},
    };
    for (const std::string& name : Enemies()) {
        const auto model = ModelLibrary::Get(name);
        for (const Case& each : cases) {
            SCOPED_TRACE(name + " " + each.clip);
            const auto clip = model->FindClip(each.clip);
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->loop, each.loop);
            EXPECT_EQ(EventNames(*clip), each.events);
            // Starting at 0 also rules out negative times. Equal times are accepted, as the order
            // of the list is checked separately above.
            float previous = 0.0f;
            for (const AnimationEvent& event : clip->events) {
                EXPECT_GE(event.time, previous);
                EXPECT_LE(event.time, clip->length);
                previous = event.time;
            }
        }
    }
}

TEST_F(GeneratedModelsTest, EnemiesHaveTheirShootingPointsAndBossesAreTwiceTheSize) {
    for (const std::string& name : Enemies()) {
        SCOPED_TRACE(name);
        GameObject* enemy = ModelLibrary::Get(name)->Instantiate();
        // These two points are required of every enemy; the checks after the loop cover points
        // that belong to one kind.
        EXPECT_NE(enemy->transform()->Find(std::string(kHand) + "/Muzzle"), nullptr);
        EXPECT_NE(enemy->transform()->Find("Hips/Spine/Chest/UpperArm.L/LowerArm.L/Hand.L"), nullptr);
    }
    for (const char* point : {"Hips/Spine/Chest/UpperArm.L/LowerArm.L/Hand.L/LeftMuzzle"}) {
        EXPECT_NE(ModelLibrary::Get("enemies/cowboy")->Instantiate()->transform()->Find(point), nullptr);
    }
    EXPECT_NE(ModelLibrary::Get("enemies/grenader")
                  ->Instantiate()
                  ->transform()
                  ->Find(std::string(kHand) + "/GrenadeStart"),
              nullptr);
    for (const char* point : {"Hips/Spine/Chest/Bomb", "Hips/Spine/Chest/Fuse"}) {
        EXPECT_NE(ModelLibrary::Get("enemies/demo")->Instantiate()->transform()->Find(point), nullptr)
            << point;
    }
    const float regular = Height(*ModelLibrary::Get("enemies/pistol")->Instantiate());
    for (const char* boss : {"enemies/boss_bomber", "enemies/boss_sniper"}) {
        // The pistol enemy is the yardstick: a boss must be between 1.75 and 2.25 times its
        // height.
        EXPECT_NEAR(Height(*ModelLibrary::Get(boss)->Instantiate()) / regular, 2.0f, 0.25f) << boss;
    }
}

// The elite look goes onto a regular enemy's renderer: same skin, so the bones and pose carry over.
TEST_F(GeneratedModelsTest, EachEliteMeshSwapsOntoItsRegularKind) {
    for (const std::string& kind : kEnemyKinds) {
        SCOPED_TRACE(kind);
        GameObject* enemy = ModelLibrary::Get("enemies/" + kind)->Instantiate();
        auto* renderer = enemy->GetComponentInChildren<SkinnedMeshRenderer>();
        // Taken from the elite model directly; no elite object is instantiated for the swap.
        const auto elite = ModelLibrary::Get("enemies/" + kind + "_elite")->SkinnedMesh();
        EXPECT_NE(elite, renderer->sharedMesh());
        EXPECT_GT(elite->vertexCount(), renderer->sharedMesh()->vertexCount())
            << "the armour adds to the body";
        // Copied before the swap, because the renderer gives different bounds once it has the new
        // mesh.
        const Bounds before = renderer->bounds();
        renderer->SetMesh(elite);
        EXPECT_EQ(renderer->sharedMesh(), elite);
        // Small growth from the armour is allowed. A skin that did not match the bones in place
        // could move the vertices and shift the top further than this.
        EXPECT_NEAR(renderer->bounds().max().y, before.max().y, 0.15f);
    }
}

}  // namespace
}  // namespace Engine
