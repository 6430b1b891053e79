/*
 * Checks three floating-text behaviours against timelines: a test steps the fake clock to listed
 * moments and compares scale, position, tilt, alpha and the active flag with values worked out
 * from straight-line easing. The follow and hit texts are spawned through FloatingTextController
 * from templates that SetUp writes to a temporary folder, while the upgrade text is built by hand
 * and activated directly. SetUp has an order to keep: types, then templates, then the tween host,
 * then the controller. Completion reports are counted in completed_, which is expected to stay at
 * zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/pool/PoolManager.h"
#include "core/tween/Tween.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "presentation/floating/FloatingTextController.h"
#include "presentation/floating/FloatingTypes.h"
#include "progression/floating/FloatingTextFollowBehaviour.h"
#include "progression/floating/FloatingTextHitBehaviour.h"
#include "progression/floating/FloatingTextUpgradesBehaviour.h"
#include "progression/floating/UpgradeTextTypes.h"

namespace Lumaris {
namespace {

// A floating-text controller whose two cases use the game's own behaviours as their templates, on a
// fake clock of 0.05 s a frame.
class UpgradeTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The types are registered before the database reads templates that name them.
        Engine::RegisterEngineComponents();
        RegisterFloatingTypes();
        RegisterUpgradeTextTypes();
        std::filesystem::create_directories(folder_ / "templates");
        // An easing of 0 moves in a straight line, which is what the expected values in the
        // timelines rest on. The stream closes at the end of the statement, before Load opens the
        // file.
        std::ofstream(folder_ / "templates" / "texts.json") << R"([
            {"id": "follow", "type": "ObjectTemplate", "name": "Follow", "transform": {"scale": [0.5, 0.5, 0.5]},
             "components": [{"type": "FloatingTextFollowBehaviour", "offset": [0, 2, 0], "time": 1.0, "easing": 0,
                             "scaleTime": 0.5, "scaleEasing": 0}]},
            {"id": "hit", "type": "ObjectTemplate", "name": "Hit", "transform": {"scale": [0.5, 0.5, 0.5]},
             "components": [{"type": "FloatingTextHitBehaviour", "delay": 0.2, "disableDelay": 0.3, "scale": 2,
                             "time": 0.4, "easing": 0, "scaleTime": 0.2, "scaleEasing": 0}]}
        ])";
        database_.Load({"templates"});
        Engine::GameObject::Create("Tween")->AddComponent<Tween>()->Init(100, 10, 10);
        controller_ = Engine::GameObject::Create("Texts")->AddComponent<FloatingTextController>();
        // The first field is the name a test hands to Spawn; the ids are looked up in database_,
        // which lives as long as the fixture.
        controller_->floatingTextCases = {
            {"Follow", Engine::RecordRef<Engine::ObjectTemplate>("follow", &database_), nullptr},
            {"Hit", Engine::RecordRef<Engine::ObjectTemplate>("hit", &database_), nullptr},
        };
        controller_->Init();
    }
    // Tweens and pools are static, so without this they would carry over into the next test.
    void TearDown() override {
        Tween::UnloadStatic();
        PoolManager::UnloadStatic();
    }

    // Spawns a text in red and counts its completion reports, which these behaviours never make.
    FloatingTextBaseBehavior* Spawn(const char* name, const Engine::Vector3& position,
                                    float scaleMultiplier) {
        // Red is passed on purpose where the tests then expect white: a behaviour that applied the
        // colour argument would fail them.
        FloatingTextBaseBehavior* text = FloatingTextController::SpawnFloatingText(
            name, position, "+7", scaleMultiplier, Engine::Color::red);
        // Added after the spawn, so a report made during the spawn itself would not be counted.
        text->OnAnimationCompleted.Add([this] { ++completed_; });
        return text;
    }

    // Declared first, so it is built before the folder and the database and destroyed after them.
    Engine::TestWorld world_{0.05f};
    Engine::TempFolder folder_;
    Engine::AssetDatabase database_{folder_.Path()};
    FloatingTextController* controller_ = nullptr;
    int completed_ = 0;
};

struct Row {
    double at;  // seconds since the spawn
    float scale;
    float value;  // the height reached, or the tilt left
    bool active;
};

TEST_F(UpgradeTextsTest, TheFollowTextPopsRisesAndSwitchesOffKeepingItsColour) {
    FloatingTextBaseBehavior* text = Spawn("Follow", {1.0f, 0.0f, 0.0f}, 2.0f);
    // Proves that the case name led to the template carrying this behaviour.
    ASSERT_NE(dynamic_cast<FloatingTextFollowBehaviour*>(text), nullptr);
    EXPECT_EQ(text->TextRef()->text, "+7");
    EXPECT_EQ(text->TextRef()->color, Engine::Color::white);

    // The full scale is the template's 0.5 x the multiplier 2 = 1.0, reached from zero in 0.5 s,
    // so 0.25 s gives 0.5. The rise is 2 units in 1.0 s, so 0.75 s gives 1.5. The last row lies a
    // little past the end of the rise, when the text is already off.
    const std::vector<Row> timeline = {
        {0.0, 0.0f, 0.0f, true},  {0.25, 0.5f, 0.5f, true}, {0.5, 1.0f, 1.0f, true},
        {0.75, 1.0f, 1.5f, true}, {1.1, 1.0f, 2.0f, false},
    };
    double now = 0.0;
    for (const Row& row : timeline) {
        SCOPED_TRACE(row.at);
        // Rows hold times since the spawn, so the clock advances by the difference from the row
        // before: 0, 0.25, 0.25, 0.25, then 0.35 s.
        world_.StepSeconds(row.at - now);
        now = row.at;
        EXPECT_NEAR(text->transform()->localScale().x, row.scale, 1e-4f);
        EXPECT_NEAR(text->transform()->position().y, row.value, 1e-4f);
        EXPECT_FLOAT_EQ(text->transform()->position().x, 1.0f);
        EXPECT_EQ(text->gameObject()->activeSelf(), row.active);
    }
    EXPECT_EQ(completed_, 0);
}

TEST_F(UpgradeTextsTest, TheHitTextStartsAtItsFactorSquaredThenStraightensSettlesAndSwitchesOff) {
    // Mid-settle values are given as ranges: a frame of 0.05 s lands on either side of a step's start.
    struct HitRow {
        double at;
        // Both ends are allowed; equal ends ask for one exact value within the small tolerance
        // added in the checks.
        float scaleLow, scaleHigh;
        float tiltLow, tiltHigh;
        bool active;
    };
    // 2 x 2 x the template's 0.5 at first; the settle starts after 0.2 s.
    const std::vector<HitRow> timeline = {
        {0.0, 2.0f, 2.0f, 18.0f, 18.0f, true}, {0.15, 2.0f, 2.0f, 18.0f, 18.0f, true},
        {0.3, 0.6f, 1.9f, 9.0f, 17.0f, true},  {0.5, 0.5f, 0.5f, 1.0f, 6.0f, true},
        {0.7, 0.5f, 0.5f, 0.0f, 0.0f, true},   {0.75, 0.5f, 0.5f, 0.0f, 0.0f, true},
        {1.0, 0.5f, 0.5f, 0.0f, 0.0f, false},
    };
    // The pose a hit text settles into: pitched by 70 degrees with no tilt left.
    const Engine::Quaternion upright = Engine::Quaternions::Euler(70.0f, 0.0f, 0.0f);
    std::vector<float> tilts;
    // Fixed seeds make the random side of the tilt repeatable. The checks after the loop need both
    // sides to turn up among the six, so other seeds may not do.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        FloatingTextBaseBehavior* text = Spawn("Hit", {0.0f, 0.0f, 0.0f}, 1.0f);
        ASSERT_NE(dynamic_cast<FloatingTextHitBehaviour*>(text), nullptr);
        EXPECT_EQ(text->TextRef()->text, "+7");
        EXPECT_EQ(text->TextRef()->color, Engine::Color::white);
        const Engine::Quaternion start = text->transform()->localRotation();
        // The start pose can match one of the two tilts at most. A text that matched neither would
        // add nothing, and the count of six after the loop would fall short.
        for (float tilt : {18.0f, -18.0f}) {
            if (Engine::Quaternions::Angle(start, Engine::Quaternions::Euler(70.0f, 0.0f, tilt)) < 1e-2f) {
                tilts.push_back(tilt);
            }
        }
        double now = 0.0;
        // The settle starts at 0.2 s. The scale needs 0.2 s and is done at 0.4; the tilt needs 0.4
        // s and is done at 0.6, so at 0.5 s about 18 x (1 - 0.3 / 0.4) = 4.5 degrees remain,
        // inside the range 1 to 6. Another 0.3 s brings the switch-off to about 0.9, between the
        // last two rows.
        for (const HitRow& row : timeline) {
            SCOPED_TRACE(row.at);
            world_.StepSeconds(row.at - now);
            now = row.at;
            const float scale = text->transform()->localScale().x;
            // The angle between two rotations has no sign, so tilts of 18 and -18 both read as 18
            // here; the sides are told apart by the start pose above.
            const float tilt = Engine::Quaternions::Angle(text->transform()->localRotation(), upright);
            EXPECT_GE(scale, row.scaleLow - 1e-4f);
            EXPECT_LE(scale, row.scaleHigh + 1e-4f);
            EXPECT_GE(tilt, row.tiltLow - 0.05f);
            EXPECT_LE(tilt, row.tiltHigh + 0.05f);
            EXPECT_EQ(text->gameObject()->activeSelf(), row.active);
        }
    }
    EXPECT_EQ(tilts.size(), 6u);  // every text starts tilted one way or the other
    // Comparing floats exactly is fine here, since the list holds the very literals it was filled
    // from.
    EXPECT_NE(std::count(tilts.begin(), tilts.end(), 18.0f), 0);
    EXPECT_NE(std::count(tilts.begin(), tilts.end(), -18.0f), 0);
    EXPECT_EQ(completed_, 0);
}

TEST_F(UpgradeTextsTest, TheUpgradeTextPopsRisesFadesAndLeavesItsParent) {
    Engine::RectTransform* panel = Engine::RectTransform::Create("Panel");
    Engine::GameObject* object = Engine::RectTransform::Create("Upgrade Text", panel)->gameObject();
    Engine::GameObject* container =
        Engine::RectTransform::Create("Container", object->transform())->gameObject();
    Engine::GameObject* label = Engine::RectTransform::Create("Label", container->transform())->gameObject();
    auto* upgrades = object->AddComponent<FloatingTextUpgradesBehaviour>();
    // No template is involved, so the references and timings the behaviour works with are filled
    // in by hand before Activate.
    upgrades->containerTransform = container->transform();
    upgrades->containerCanvasGroup = container->AddComponent<Engine::CanvasGroup>();
    upgrades->floatingText = label->AddComponent<Engine::Text>();
    upgrades->iconImage = container->AddComponent<Engine::Image>();
    upgrades->offset = {0.0f, 60.0f, 0.0f};
    upgrades->time = 1.0f;
    upgrades->easing = Ease::Type::Linear;
    upgrades->scaleTime = 0.5f;
    // Maps progress to scale one to one, so half the scale time gives half the final scale.
    upgrades->scaleAnimationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    upgrades->fadeTime = 0.5f;
    upgrades->fadeEasing = Ease::Type::Linear;
    upgrades->OnAnimationCompleted.Add([this] { ++completed_; });

    // The colour argument is not applied by Activate, as the check for white shows;
    // SetIconAndColor at the end is what changes it.
    upgrades->Activate("+1", 2.0f, Engine::Color::red);
    EXPECT_EQ(upgrades->floatingText->text(), "+1");
    EXPECT_EQ(upgrades->floatingText->color(), Engine::Color::white);

    struct UpgradeRow {
        double at;
        float scale;
        float alpha;
        float height;
        bool active;
    };
    // At 0.25 s the scale is halfway to the multiplier 2, so 1.0; the fade is halfway through its
    // 0.5 s, so alpha is 0.5; the rise has done a quarter of its 60 units, so 15. The rise lasts
    // longest and decides when the object goes off.
    const std::vector<UpgradeRow> timeline = {
        {0.0, 0.0f, 1.0f, 0.0f, true},
        {0.25, 1.0f, 0.5f, 15.0f, true},
        {0.5, 2.0f, 0.0f, 30.0f, true},
        {1.1, 2.0f, 0.0f, 60.0f, false},
    };
    double now = 0.0;
    for (const UpgradeRow& row : timeline) {
        SCOPED_TRACE(row.at);
        world_.StepSeconds(row.at - now);
        now = row.at;
        EXPECT_NEAR(container->transform()->localScale().x, row.scale, 1e-4f);
        EXPECT_NEAR(upgrades->containerCanvasGroup->alpha(), row.alpha, 1e-4f);
        // The container moves inside the object, so its local position is read. Heights run up to
        // 60, hence the wider tolerance.
        EXPECT_NEAR(container->transform()->localPosition().y, row.height, 1e-3f);
        EXPECT_EQ(object->activeSelf(), row.active);
    }
    // Once finished, the text no longer hangs under the panel it was created in.
    EXPECT_EQ(object->transform()->parent(), nullptr);
    EXPECT_EQ(completed_, 0);

    // Works on an object that is already switched off and accepts a null icon; the colour goes to
    // both the label and the image.
    upgrades->SetIconAndColor(nullptr, Engine::Color::green);
    EXPECT_EQ(upgrades->floatingText->color(), Engine::Color::green);
    EXPECT_EQ(upgrades->iconImage->color(), Engine::Color::green);
}

TEST_F(UpgradeTextsTest, AnUpgradeTextFixedToATargetFollowsItUntilTheNextActivation) {
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    target->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    Engine::GameObject* object = Engine::GameObject::Create("Upgrade Text");
    auto* upgrades = object->AddComponent<FloatingTextUpgradesBehaviour>();
    upgrades->FixToTarget(target->transform(), {0.0f, 1.0f, 0.0f});
    // The position is taken up during a frame, so a step is needed after fixing and after a move
    // of the target: (5, 0, 0) plus the offset (0, 1, 0) gives (5, 1, 0).
    world_.Step();
    EXPECT_EQ(object->transform()->position(), Engine::Vector3(5.0f, 1.0f, 0.0f));
    target->transform()->SetPosition({-2.0f, 0.0f, 3.0f});
    world_.Step();
    EXPECT_EQ(object->transform()->position(), Engine::Vector3(-2.0f, 1.0f, 3.0f));

    // Activation lets go of the target, so its move to (9, 0, 0) leaves the text at the last place
    // it followed to. It runs here with no container, label or icon assigned.
    upgrades->Activate("+1", 1.0f, Engine::Color::white);
    target->transform()->SetPosition({9.0f, 0.0f, 0.0f});
    world_.Step();
    EXPECT_EQ(object->transform()->position(), Engine::Vector3(-2.0f, 1.0f, 3.0f));
}

}  // namespace
}  // namespace Lumaris
