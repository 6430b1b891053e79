/*
 * Builds GameObject trees from templates and scene files and checks the poses, component values
 * and references that result. The expected order is the same throughout: objects and components
 * are made, values, overrides and references are filled in, and only then does Awake run on active
 * objects. The Turret test component makes this order visible by noting in Awake what its
 * references held. Later tests nest templates within templates, where each path has to be resolved
 * from the root of the file that wrote it.
 */
#include <gtest/gtest.h>

#include "TestTypes.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

using namespace AssetsTest;

class TemplateTest : public testing::Test {
protected:
    void SetUp() override {
        // Types go first, because LoadAll has to turn the type names in the files into C++ types.
        RegisterTestTypes();
        database.LoadAll();
    }
    // The tests create objects in scene state that is shared across the program, so it is reset
    // after each one. gtest runs this before it destroys the fixture, so the database still exists
    // at that point.
    void TearDown() override { Engine::SceneManager::Reset(); }

    Engine::AssetDatabase database{kAssetRoot};
};

TEST_F(TemplateTest, InstantiateBuildsTheTreeWithPoseTagsAndComponentValues) {
    const auto& turret = database.Get<Engine::ObjectTemplate>("turret");
    EXPECT_EQ(turret.name(), "Turret");
    EXPECT_TRUE(turret.HasComponent<Turret>());
    EXPECT_FALSE(turret.HasComponent<Spinner>()) << "only the root's components count";

    // The position passed here replaces the template's own, while the scale of 2 still comes from
    // the template.
    Engine::GameObject* root =
        Engine::Instantiate(turret, Engine::Vector3(5, 0, 0), Engine::kIdentityRotation);
    EXPECT_EQ(root->name(), "Turret(Clone)");
    EXPECT_EQ(root->tag(), "Enemy");
    EXPECT_EQ(root->layer(), 9);
    EXPECT_EQ(root->transform()->position(), Engine::Vector3(5, 0, 0));
    EXPECT_EQ(root->transform()->localScale(), Engine::Vector3(2, 2, 2));
    ASSERT_EQ(root->transform()->childCount(), 2);

    Engine::Transform* gun = root->transform()->Find("Graphics/Gun");
    ASSERT_NE(gun, nullptr);
    // The root stands at x = 5 and the gun ends up 2 further along X, so 7 is expected. The
    // tolerance allows for rounding in the rotation.
    EXPECT_NEAR(gun->position().x, 5.0f + 2.0f, 1e-5f) << "the Graphics node turns the gun's offset to +X";
    auto* component = root->GetComponent<Turret>();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->range, 7.5f);
    // The path in the file must lead to the transform of this clone, the same object that Find
    // returned above.
    EXPECT_EQ(component->muzzle.Get(), gun);
    EXPECT_EQ(component->spinner.Get(),
              root->transform()->Find("Graphics")->gameObject()->GetComponent<Spinner>());
    EXPECT_EQ(component->world.Get(), &database.Get<World>("world_2"));
    // References to templates lead to the loaded record and create no objects, so a template that
    // names itself doesn't recurse.
    EXPECT_EQ(component->bullet.Get(), &turret) << "a template may name a template, itself included";
}

TEST_F(TemplateTest, AwakeRunsAfterReferencesAreResolvedAndOnlyOnActiveObjects) {
    const auto& turret = database.Get<Engine::ObjectTemplate>("turret");
    Engine::GameObject* root = Engine::Instantiate(turret);
    auto* component = root->GetComponent<Turret>();
    // These two values were copied inside Awake, so they prove that the references were already
    // set when it ran; checking the references now would not.
    EXPECT_EQ(component->muzzleAtAwake, "Gun");
    EXPECT_EQ(component->spinnerSpeedAtAwake, 3.0f);

    // Find also reaches inactive children, which is how the hidden object can be fetched and
    // switched on here.
    Engine::Transform* hidden = root->transform()->Find("Hidden");
    auto* hiddenSpinner = hidden->gameObject()->GetComponent<Spinner>();
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    EXPECT_EQ(hiddenSpinner->awakeCount, 0);
    hidden->gameObject()->SetActive(true);
    // The first activation runs the Awake that was held back, exactly once.
    EXPECT_EQ(hiddenSpinner->awakeCount, 1);
}

TEST_F(TemplateTest, InstantiateUnderAParentKeepsTheTemplatePoseLocalAndDefersAwakeWhileInactive) {
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    holder->transform()->SetPosition(Engine::Vector3(0, 0, 10));
    // The parent is switched off before the template is instantiated; otherwise Awake would run at
    // once and there would be nothing left to defer.
    holder->SetActive(false);
    Engine::GameObject* root =
        Engine::Instantiate(database.Get<Engine::ObjectTemplate>("turret"), holder->transform());
    EXPECT_EQ(root->transform()->parent(), holder->transform());
    // The template's own position counts as local here: (0, 1, 0) under a holder at (0, 0, 10)
    // gives (0, 1, 10).
    EXPECT_EQ(root->transform()->position(), Engine::Vector3(0, 1, 10));
    auto* component = root->GetComponent<Turret>();
    // An empty string means Awake has not run at all. With an unset muzzle it would have written
    // "(none)" instead.
    EXPECT_TRUE(component->muzzleAtAwake.empty());
    holder->SetActive(true);
    EXPECT_EQ(component->muzzleAtAwake, "Gun");
}

TEST_F(TemplateTest, EveryInstanceHasItsOwnObjects) {
    const auto& turret = database.Get<Engine::ObjectTemplate>("turret");
    Engine::GameObject* first = Engine::Instantiate(turret);
    Engine::GameObject* second = Engine::Instantiate(turret);
    // Each muzzle has to be found inside its own tree; if references were shared, the second
    // turret would aim with the first one's gun.
    EXPECT_EQ(second->GetComponent<Turret>()->muzzle.Get(), second->transform()->Find("Graphics/Gun"));
    EXPECT_NE(first->GetComponent<Turret>()->muzzle.Get(), second->GetComponent<Turret>()->muzzle.Get());
}

TEST_F(TemplateTest, ValuesBehindSettersGoThroughTheSettersAndOmittedOnesKeepTheirDefaults) {
    Engine::GameObject* beacons = Engine::Instantiate(database.Get<Engine::ObjectTemplate>("beacons"));
    const Beacon* far = beacons->transform()->Find("Far")->gameObject()->GetComponent<Beacon>();
    const Beacon* plain = beacons->transform()->Find("Plain")->gameObject()->GetComponent<Beacon>();
    EXPECT_EQ(far->label(), "far");
    // SetRange caps at 10, so a larger number in the file must come out as exactly 10. Writing the
    // member directly would skip the cap.
    EXPECT_EQ(far->range(), 10.0f) << "the setter's clamp applies to file values";
    // "unnamed" and 3 are the initial values in the Beacon class, so fields absent from the file
    // must not call the setters with zeros or empty text.
    EXPECT_EQ(plain->label(), "unnamed");
    EXPECT_EQ(plain->range(), 3.0f);
}

TEST_F(TemplateTest, JsonSceneBuildsItsRootsWithReferencesAcrossThem) {
    // The builder keeps working with the fixture's database, and the scene is built later under
    // the name given here. LoadScene asks for the scene, and the checks wait until ProcessLoads
    // has carried the request out.
    Engine::SceneManager::SetBuildList({{"Arena", Engine::SceneFile::Builder(database, "Arena")}});
    Engine::SceneManager::LoadScene("Arena");
    Engine::SceneManager::ProcessLoads();

    Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
    EXPECT_EQ(scene.name(), "Arena");
    const auto roots = scene.GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "Spawner");
    auto* spawner = roots[0]->GetComponent<Turret>();
    ASSERT_NE(spawner, nullptr);
    // The first root refers to a child of the second, so references can be resolved only after all
    // roots have been built. The next check shows that this still happens before Awake.
    EXPECT_EQ(spawner->muzzle.Get(), roots[1]->transform()->Find("Marker"));
    EXPECT_EQ(spawner->muzzleAtAwake, "Marker");
    EXPECT_EQ(spawner->range, 2.0f);
}

TEST_F(TemplateTest, BadSceneFilesFailWhenTheBuildListIsMade) {
    // No scene is loaded in this test: making the builder is enough to report a missing file or a
    // bad path, so such mistakes show up at startup and not when the scene is first entered.
    EXPECT_THROW(Engine::SceneFile::Builder(database, "Nowhere"), Engine::AssetError);
    try {
        Engine::SceneFile::Builder(database, "Broken");
        FAIL();
    } catch (const Engine::JsonError& error) {
        EXPECT_STREQ(error.what(),
                     "assets/scenes/Broken.json: /0/components/0/muzzle: no object at path \"B/C\"");
    }
}

TEST_F(TemplateTest, NestedTemplatesBuildTheirTreesWithReferencesWithinEachInstanceAndOverrides) {
    Engine::GameObject* root = Engine::Instantiate(database.Get<Engine::ObjectTemplate>("dashboard"));
    // Left, Right and Panel/Gauge are three instances of the same gauge template, each with its
    // own name, pose or overrides.
    Engine::Transform* left = root->transform()->Find("Left");
    Engine::Transform* right = root->transform()->Find("Right");
    Engine::Transform* inPanel = root->transform()->Find("Panel/Gauge");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(inPanel, nullptr) << "an unnamed instance keeps its template's name";
    EXPECT_EQ(left->localPosition(), Engine::Vector3(-3, 0, 0)) << "the instance node gives the pose";
    EXPECT_EQ(left->gameObject()->layer(), 5) << "tag and layer come from the nested template";
    EXPECT_FALSE(inPanel->gameObject()->activeSelf());
    EXPECT_TRUE(left->gameObject()->activeSelf());

    Engine::Transform* leftNeedle = left->Find("Needle");
    Engine::Transform* rightNeedle = right->Find("Needle");
    ASSERT_NE(leftNeedle, nullptr);
    ASSERT_NE(rightNeedle, nullptr);
    EXPECT_EQ(leftNeedle->localPosition(), Engine::Vector3(0, 2, 0));

    auto* leftGauge = left->gameObject()->GetComponent<Turret>();
    // The gauge file says "Needle" and knows nothing of the dashboard, so the path has to be
    // looked up from the instance and not from the outer root.
    EXPECT_EQ(leftGauge->muzzle.Get(), leftNeedle) << "paths in the nested file start at its instance";
    EXPECT_EQ(leftGauge->range, 1.0f);
    EXPECT_EQ(leftGauge->spinnerSpeedAtAwake, 4.0f);
    EXPECT_EQ(leftNeedle->gameObject()->GetComponent<Spinner>()->speed, 4.0f);

    auto* rightGauge = right->gameObject()->GetComponent<Turret>();
    EXPECT_EQ(rightGauge->range, 9.0f);
    // This path was written in the dashboard's file, so it is looked up from the dashboard's root,
    // where "Left" is the other gauge. The gauge's own paths, as in the spinner check below, still
    // start at the gauge.
    EXPECT_EQ(rightGauge->muzzle.Get(), left) << "override paths start at the including file's root";
    EXPECT_EQ(rightGauge->spinner.Get(), rightNeedle->gameObject()->GetComponent<Spinner>())
        << "fields an override leaves out keep the nested template's values";
    // The gauge gives the needle a speed of 4 and the dashboard overrides it with 8. Seeing 8 in
    // the value copied by Awake shows that the override came first.
    EXPECT_EQ(rightGauge->spinnerSpeedAtAwake, 8.0f) << "Awake runs after the overrides";

    auto* dashboard = root->GetComponent<Turret>();
    // References from the outer root may reach into the nested instances, down to the needles
    // inside them.
    EXPECT_EQ(dashboard->muzzle.Get(), leftNeedle);
    EXPECT_EQ(dashboard->spinner.Get(), rightNeedle->gameObject()->GetComponent<Spinner>());

    // The loaded template must still say 4 after an instance was built with 8; otherwise one
    // dashboard would change every gauge made later.
    EXPECT_EQ(database.Get<Engine::ObjectTemplate>("gauge").root().children[0].components[0].values["speed"],
              4)
        << "an override changes the instance, not the nested template's data";
}

TEST_F(TemplateTest, OverridesOfAnOuterTemplateApplyAfterThoseOfTheTemplatesItIncludes) {
    Engine::GameObject* root = Engine::Instantiate(database.Get<Engine::ObjectTemplate>("console"));
    Engine::Transform* board = root->transform()->Find("Board");
    ASSERT_NE(board, nullptr);
    auto* right = board->Find("Right")->gameObject()->GetComponent<Turret>();
    auto* left = board->Find("Left")->gameObject()->GetComponent<Turret>();
    // Three levels set this speed: the gauge says 4, the dashboard 8 and the console 12. Overrides
    // run from the innermost file outwards, so the last one to write is the console.
    EXPECT_EQ(right->spinnerSpeedAtAwake, 12.0f) << "the console's value wins over the dashboard's 8";
    EXPECT_EQ(right->range, 9.0f) << "the dashboard's override stays where the console sets nothing";
    // Although the console is now the outermost file, a path from the dashboard still starts at
    // the Board instance, not at the console's root.
    EXPECT_EQ(right->muzzle.Get(), board->Find("Left")) << "the dashboard's paths start at its instance";
    // The console changes only the range of the left gauge, so its speed stays at the gauge's own
    // 4.
    EXPECT_EQ(left->range, 6.0f);
    EXPECT_EQ(left->spinnerSpeedAtAwake, 4.0f);
}

TEST_F(TemplateTest, SceneRootsCanBeTemplateInstances) {
    Engine::SceneManager::SetBuildList({{"Hangar", Engine::SceneFile::Builder(database, "Hangar")}});
    Engine::SceneManager::LoadScene("Hangar");
    Engine::SceneManager::ProcessLoads();
    const auto roots = Engine::SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    // The scene gives this root no name of its own, so it goes by the template's, as nested
    // instances do.
    EXPECT_EQ(roots[0]->name(), "Gauge");
    EXPECT_EQ(roots[0]->transform()->position(), Engine::Vector3(1, 0, 0));
    EXPECT_EQ(roots[0]->GetComponent<Turret>()->muzzle.Get(), roots[0]->transform()->Find("Needle"));
    // The second root refers to the needle inside the first root's instance, so template instances
    // have to be fully built before paths across roots are resolved.
    EXPECT_EQ(roots[1]->GetComponent<Turret>()->muzzle.Get(), roots[0]->transform()->Find("Needle"));
}

}  // namespace
