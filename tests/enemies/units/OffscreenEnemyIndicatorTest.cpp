#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitsFixture.h"
#include "enemies/units/OffscreenIndicatorsPanel.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/testscene/StandInEnemy.h"

namespace Lumaris::Ironpact {
namespace {

// The game scene's arrow canvas as shipped: 1280x720 units, the arrows kept 70 units from the sides,
// 60 from the bottom and 110 from the top, fed with the enemies a test lists.
class OffscreenEnemyIndicatorTest : public UnitsFixture {
protected:
    static constexpr float kLeft = 70.0f;
    static constexpr float kBottom = 60.0f;
    // The arrow rect is 1140 by 550 units: 1280 less 70 on either side, 720 less 60 below and 110
    // above.
    static constexpr float kWidth = 1280.0f - 140.0f;
    static constexpr float kHeight = 720.0f - 170.0f;

    OffscreenEnemyIndicatorTest() {
        Engine::GameObject* canvas =
            Engine::Instantiate(assets_->Get<Engine::ObjectTemplate>("offscreen_indicators_canvas"));
        panel = canvas->GetComponentInChildren<OffscreenIndicatorsPanel>();
        // As the room does, enemies whose object is gone are left out.
        panel->SetEnemySource([this] {
            // Enemies that are dead but still have their object stay listed, so it is up to the
            // panel to give them no arrow.
            std::vector<IEnemyBehavior*> alive;
            for (const Engine::Ref<StandInEnemy>& enemy : roomEnemies) {
                if (enemy) {
                    alive.push_back(enemy.Get());
                }
            }
            return alive;
        });
    }

    // A living enemy of the room where the camera sees the viewport point (x, y) 25 m away.
    StandInEnemy* EnemyAt(float x, float y, const std::string& icon = "EnemyIcon_Pistol") {
        Engine::GameObject* object = Engine::GameObject::Create("Enemy");
        auto* enemy = object->AddComponent<StandInEnemy>();
        enemy->iconTint = Engine::Color(0.87f, 0.42f, 0.13f, 1.0f);
        enemy->iconSprite = icon;
        enemy->SetEnemyData(0, false);
        MoveTo(enemy, x, y);
        roomEnemies.emplace_back(enemy);
        return enemy;
    }
    void MoveTo(StandInEnemy* enemy, float x, float y) {
        // Viewport (0, 0) is the lower left of the screen and (1, 1) the upper right; a coordinate
        // outside 0 to 1 puts the enemy out of view.
        enemy->transform()->SetPosition(camera->ViewportToWorldPoint({x, y, 25.0f}));
    }
    static float Alpha(const OffscreenEnemyIndicator* indicator) { return indicator->image->color().a; }

    OffscreenIndicatorsPanel* panel = nullptr;
    std::vector<Engine::Ref<StandInEnemy>> roomEnemies;
};

// Eight regions around the screen give fixed angles in steps of 45 degrees, not the exact bearing:
// (1.2, 0.6) lies above the middle yet gives 0. An axis that is out of view is clamped to the rect
// edge, while one in view follows the enemy: x 0.25 becomes 0.25 * 1280 - 70 = 250.
TEST_F(OffscreenEnemyIndicatorTest, TheArrowPointsToItsRegionAndIsClampedToTheEdges) {
    struct Case {
        Engine::Vector2 viewport;
        float angle;
        Engine::Vector2 anchored;
    };
    const std::vector<Case> cases = {
        {{-0.3f, 0.5f}, 180.0f, {0.0f, 0.5f * 720.0f - kBottom}},
        {{-0.2f, 1.4f}, 135.0f, {0.0f, kHeight}},
        {{-0.2f, -0.3f}, -135.0f, {0.0f, 0.0f}},
        {{0.25f, -0.4f}, -90.0f, {0.25f * 1280.0f - kLeft, 0.0f}},
        {{0.75f, 1.3f}, 90.0f, {0.75f * 1280.0f - kLeft, kHeight}},
        {{1.3f, -0.2f}, -45.0f, {kWidth, 0.0f}},
        {{1.2f, 0.6f}, 0.0f, {kWidth, 0.6f * 720.0f - kBottom}},
        {{1.5f, 1.5f}, 45.0f, {kWidth, kHeight}},
    };
    std::vector<StandInEnemy*> enemies;
    for (const Case& c : cases) {
        enemies.push_back(EnemyAt(c.viewport.x, c.viewport.y));
    }
    world.StepSeconds(0.4);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const OffscreenEnemyIndicator* indicator = panel->IndicatorOf(enemies[i]);
        ASSERT_NE(indicator, nullptr);
        const std::string label =
            "viewport " + std::to_string(c.viewport.x) + ", " + std::to_string(c.viewport.y);
        const Engine::Transform* arrow = indicator->transform();
        // glm gives a magnitude about an axis, so a clockwise turn shows as an axis with negative
        // z and gets its sign back here.
        const float turned = glm::degrees(glm::angle(arrow->localRotation())) *
                             (glm::axis(arrow->localRotation()).z < 0.0f ? -1.0f : 1.0f);
        // The remainder treats whole turns as equal, so -180 passes for 180: the difference of
        // -360 leaves 0.
        EXPECT_NEAR(std::remainder(turned - c.angle, 360.0f), 0.0f, 0.01f) << label;
        EXPECT_NEAR(indicator->Rect()->anchoredPosition().x, c.anchored.x, 0.05f) << label;
        EXPECT_NEAR(indicator->Rect()->anchoredPosition().y, c.anchored.y, 0.05f) << label;
        EXPECT_EQ(Alpha(indicator), 1.0f) << label;
        // IsEnabled is false while the arrow is wanted and turns true when the enemy is in view.
        EXPECT_FALSE(indicator->IsEnabled()) << label;
    }
}

TEST_F(OffscreenEnemyIndicatorTest, TheArrowCarriesTheEnemysTintAndUprightIcon) {
    StandInEnemy* enemy = EnemyAt(0.5f, 1.3f, "EnemyIcon_Grenader");
    world.StepSeconds(0.4);
    const OffscreenEnemyIndicator* indicator = panel->IndicatorOf(enemy);
    ASSERT_NE(indicator, nullptr);
    // The comparison includes alpha, so it holds only once the fade has reached the tint's alpha
    // of 1.
    EXPECT_EQ(indicator->image->color(), enemy->iconTint);
    EXPECT_EQ(indicator->iconImage->sprite(), Engine::SpriteAtlas::Find("EnemyIcon_Grenader"));
    // An enemy above turns the arrow by 90 degrees, so the icon's world rotation is read, where
    // that turn must be cancelled.
    EXPECT_NEAR(glm::angle(indicator->iconImage->transform()->rotation()), 0.0f, 1e-4f) << "upright";
    EXPECT_EQ(Alpha(indicator), indicator->iconImage->color().a);
}

TEST_F(OffscreenEnemyIndicatorTest, TheArrowFadesOutWhileTheEnemyIsInViewAndBackWhenItLeaves) {
    StandInEnemy* enemy = EnemyAt(0.5f, 0.5f);
    world.StepSeconds(0.4);
    OffscreenEnemyIndicator* indicator = panel->IndicatorOf(enemy);
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->IsEnabled()) << "seen: no arrow needed";
    EXPECT_EQ(Alpha(indicator), 0.0f);

    MoveTo(enemy, 1.4f, 0.5f);
    world.StepSeconds(0.15);
    EXPECT_FALSE(indicator->IsEnabled());
    EXPECT_GT(Alpha(indicator), 0.2f);
    EXPECT_LT(Alpha(indicator), 0.8f);
    world.StepSeconds(0.2);
    EXPECT_EQ(Alpha(indicator), 1.0f);

    MoveTo(enemy, 0.6f, 0.5f);
    world.Step();
    // Copied one frame after the return, while the arrow still shows: x is 0.6 * 1280 - 70 = 698,
    // no longer the right edge at 1140.
    const Engine::Vector2 heldAt = indicator->Rect()->anchoredPosition();
    EXPECT_FALSE(indicator->IsTransparent()) << "still fading out";
    world.StepSeconds(0.35);
    EXPECT_TRUE(indicator->IsTransparent());
    EXPECT_EQ(Alpha(indicator), 0.0f);
    EXPECT_NEAR(heldAt.x, 0.6f * 1280.0f - kLeft, 0.05f) << "it slides onto the enemy while it fades";
}

TEST_F(OffscreenEnemyIndicatorTest, ArrowsFollowTheLivingEnemiesOfTheRoom) {
    StandInEnemy* killed = EnemyAt(-0.5f, 0.5f);
    StandInEnemy* unloaded = EnemyAt(1.5f, 0.5f);
    StandInEnemy* destroyed = EnemyAt(0.5f, 1.5f);
    StandInEnemy* landing = EnemyAt(0.5f, -0.5f);
    landing->Die();  // a boss waiting hidden counts as dead until it lands
    world.Step();
    EXPECT_EQ(panel->IndicatorCount(), 3);
    EXPECT_EQ(panel->IndicatorOf(landing), nullptr);

    // Three ways to lose an arrow: dead but still listed, alive but no longer listed, and object
    // destroyed so that its Ref is empty. The fourth enemy counts as living again and gains one.
    killed->Die();
    std::erase_if(roomEnemies,
                  [unloaded](const Engine::Ref<StandInEnemy>& enemy) { return enemy.Get() == unloaded; });
    Engine::Destroy(destroyed->gameObject());
    landing->SetEnemyData(100, false);
    world.Step(3);
    EXPECT_EQ(panel->IndicatorCount(), 1);
    EXPECT_EQ(panel->IndicatorOf(killed), nullptr);
    EXPECT_EQ(panel->IndicatorOf(unloaded), nullptr);
    EXPECT_NE(panel->IndicatorOf(landing), nullptr);
    EXPECT_EQ(panel->transform()->childCount(), 1) << "the arrows that went are destroyed";
}

TEST_F(OffscreenEnemyIndicatorTest, RaysFromTheCentreMeetTheGivenEdgeLines) {
    StandInEnemy* enemy = EnemyAt(1.5f, 0.5f);
    world.Step();
    const OffscreenEnemyIndicator* indicator = panel->IndicatorOf(enemy);
    ASSERT_NE(indicator, nullptr);
    // The centre of the arrows' rect in viewport units.
    const Engine::Vector2 centre{0.5f, (kBottom + kHeight / 2.0f) / 720.0f};
    // alongX picks MoveXToN, which follows the ray from the centre to the line x = n; otherwise
    // MoveYToN goes to y = n. In the second row the step (-0.2, 0.1) is stretched 2.5 times to
    // reach x = 0, so y rises by 0.25. With no component towards the line, the result is n on that
    // axis and the centre on the other.
    struct Case {
        bool alongX;
        Engine::Vector2 through;
        float n;
        Engine::Vector2 expected;
    };
    const std::vector<Case> cases = {
        {true, centre + Engine::Vector2(0.5f, 0.25f), 1.0f, {1.0f, centre.y + 0.25f}},
        {true, centre + Engine::Vector2(-0.2f, 0.1f), 0.0f, {0.0f, centre.y + 0.25f}},
        {false, centre + Engine::Vector2(0.1f, -0.4f), 0.0f, {centre.x + 0.1f * centre.y / 0.4f, 0.0f}},
        {true, centre + Engine::Vector2(0.0f, 0.3f), 1.0f, {1.0f, centre.y}},  // parallel: meets it nowhere
        {false, centre, 1.0f, {centre.x, 1.0f}},                               // no direction at all
    };
    for (const Case& c : cases) {
        const Engine::Vector2 met =
            c.alongX ? indicator->MoveXToN(c.through, c.n) : indicator->MoveYToN(c.through, c.n);
        EXPECT_NEAR(met.x, c.expected.x, 1e-5f) << c.through.x << ", " << c.through.y;
        EXPECT_NEAR(met.y, c.expected.y, 1e-5f) << c.through.x << ", " << c.through.y;
    }
}

}  // namespace
}  // namespace Lumaris::Ironpact
