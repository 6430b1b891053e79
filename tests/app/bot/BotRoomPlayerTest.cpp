#include <gtest/gtest.h>

#include "app/BotRoomPlayer.h"
#include "enemies/projectiles/EnemyBulletBehavior.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/testscene/StandInCharacter.h"

namespace Lumaris::Ironpact {
namespace {

ICharacterBehaviour& CharacterAt(const Engine::Vector3& position) {
    Engine::GameObject* object = Engine::GameObject::Create("Character");
    object->transform()->SetPosition(position);
    return *object->AddComponent<StandInCharacter>();
}

Engine::GameObject* Bullet(const Engine::Vector3& from, const Engine::Vector3& heading) {
    Engine::GameObject* object = Engine::GameObject::Create("Bullet");
    object->transform()->SetPosition(from);
    object->transform()->SetForward(heading);
    object->AddComponent<EnemyBulletBehavior>();
    return object;
}

// In an empty room (no enemy, drop or open exit) the bot stands still unless a bullet comes at it; then
// it steps off the bullet's line, square to it, on the side it already leans to.
TEST(BotRoomPlayerTest, StepsAsideOnlyFromABulletHeadingAtTheCharacter) {
    struct Case {
        const char* what;
        Engine::Vector3 from;
        Engine::Vector3 heading;
        float expectedSideX;  // 0: stands still
    };
    const Case cases[] = {
        {"straight at it: to the bullet's left", {0, 1, -4}, {0, 0, 1}, -1.0f},
        {"passing just left of it", {-0.5f, 1, -4}, {0, 0, 1}, 1.0f},
        {"passing just right of it", {0.5f, 1, -4}, {0, 0, 1}, -1.0f},
        {"flying away from it", {0, 1, -4}, {0, 0, -1}, 0.0f},
        {"passing far to the side", {3, 1, -4}, {0, 0, 1}, 0.0f},
        {"still too far off", {0, 1, -12}, {0, 0, 1}, 0.0f},
    };
    for (const Case& c : cases) {
        const Engine::TestWorld world;
        ICharacterBehaviour& character = CharacterAt({0, 1, 0});
        Bullet(c.from, c.heading);
        BotRoomPlayer player;
        player.Reset();
        const Engine::Vector3 direction = player.Direction(character, 1.0f / 60.0f);
        EXPECT_NEAR(direction.z, 0.0f, 1e-4f) << c.what;
        if (c.expectedSideX == 0.0f) {
            EXPECT_NEAR(direction.x, 0.0f, 1e-4f) << c.what;
        } else {
            EXPECT_GT(direction.x * c.expectedSideX, 0.5f) << c.what;
        }
    }
}

// A dodge lasts a moment after the bullet is gone, so the step is a step and not a twitch.
TEST(BotRoomPlayerTest, ADodgeOutlastsTheBulletForAMoment) {
    const Engine::TestWorld world;
    ICharacterBehaviour& character = CharacterAt({0, 1, 0});
    Engine::GameObject* bullet = Bullet({0.3f, 1, -3}, {0, 0, 1});
    BotRoomPlayer player;
    player.Reset();
    const Engine::Vector3 first = player.Direction(character, 0.1f);
    ASSERT_LT(first.x, -0.5f);
    Engine::DestroyImmediate(bullet);
    EXPECT_LT(player.Direction(character, 0.1f).x, -0.5f);
    player.Direction(character, 0.3f);
    const Engine::Vector3 after = player.Direction(character, 0.1f);
    EXPECT_NEAR(after.x, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace Lumaris::Ironpact
