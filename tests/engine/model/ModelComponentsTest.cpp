/*
 * Builds a character from JSON records and a template, then checks that the animator, the rig
 * constraint and the model mesh come out wired as written. Component types are registered and the
 * model folder set first, the files are written to a temporary folder, and the asset database
 * loads them before the template is instantiated.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/model/Model.h"
#include "engine/model/ModelComponents.h"
#include "engine/model/ModelLibrary.h"
#include "engine/render/MeshRecord.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// Creates the parent folders first, since an ofstream does not make them and would silently write
// nothing.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(ModelComponentsTest, TemplatesAuthorAnimatorsRigsAndModelMeshes) {
    TestWorld world;
    // Registration comes before LoadAll, because the template names its components by type strings
    // such as "Animator" and "MeshFilter".
    RegisterRenderComponents();
    RegisterModelComponents();
    ModelLibrary::SetFolder(std::filesystem::path(IRONPACT_BINARY_DIR) / "assets" / "models");
    TempFolder root;
    std::filesystem::create_directories(root / "records");
    // The real controller record is copied in, so the layer and state names checked below come
    // from the shipped asset.
    std::filesystem::copy_file(
        std::filesystem::path(IRONPACT_SOURCE_ASSETS) / "records/animation/humanoid_controller.json",
        root / "records/humanoid_controller.json");
    Write(
        root / "records/meshes.json",
        R"([{"id": "humanoid_body", "type": "Mesh", "model": "models/humanoid.glb", "meshName": "Humanoid"}])");
    Write(root / "templates/character.json",
          R"([{"id": "character", "type": "ObjectTemplate", "name": "Character",
      "components": [{"type": "Animator", "model": "humanoid", "controller": "humanoid_controller", "speed": 1.5}],
      "children": [
        {"name": "Arm", "children": [{"name": "Elbow", "children": [{"name": "Hand"}]}]},
        {"name": "Grip"},
        {"name": "Body", "components": [{"type": "MeshFilter", "mesh": "humanoid_body"}]},
        {"name": "Rig", "components": [{"type": "Rig", "weight": 0.5}, {"type": "TwoBoneIKConstraint",
          "root": "Arm", "mid": "Arm/Elbow", "tip": "Arm/Elbow/Hand", "target": "Grip"}]}]}])");
    AssetDatabase database(root.Path());
    database.LoadAll();
    GameObject* character = Instantiate(database.Get<ObjectTemplate>("character"));
    const Animator* animator = character->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->model(), "humanoid");
    EXPECT_EQ(animator->GetLayerIndex("Shooting"), 1);
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // The state's length must equal that of the model's own Idle clip, which shows that the
    // controller's state was bound to the clip.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length,
                    ModelLibrary::Get("humanoid")->FindClip("Idle")->length);
    const auto* ik = character->GetComponentInChildren<TwoBoneIKConstraint>();
    ASSERT_NE(ik, nullptr);
    // The constraint sits on "Rig", yet its paths start at the character: "Arm/Elbow/Hand" is
    // found from the template's root object.
    EXPECT_EQ(ik->tip.Get(), character->transform()->Find("Arm/Elbow/Hand"));
    // The template gives the constraint no weight, so the 0.5 comes from the Rig component beside
    // it.
    EXPECT_FLOAT_EQ(ik->EffectiveWeight(), 0.5f);
    EXPECT_EQ(database.Get<MeshRecord>("humanoid_body").mesh()->name(), "Humanoid");
}

}  // namespace
}  // namespace Engine
