/*
 * Checks templates that place a whole model: the components and children added to its nodes,
 * overrides through a template instance, the errors for bad entries, and swapping the skinned
 * mesh. The fixture registers the component types, sets the model folder and keeps a temporary
 * asset root with its database. Load writes a template file, loads the whole root and returns
 * "unit"; LoadError does the same but turns the exception into text for comparison. The mesh test
 * skips templates and instantiates the model directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/model/Model.h"
#include "engine/model/ModelComponents.h"
#include "engine/model/ModelLibrary.h"
#include "engine/model/Ragdoll.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/JsonError.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// The right hand's path below the model's root; tests look it up directly or append a child's
// name.
constexpr const char* kHand = "Hips/Spine/Chest/UpperArm.R/LowerArm.R/Hand.R";

void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

class TemplateModelTest : public ::testing::Test {
protected:
    TemplateModelTest() {
        // The three registrations cover the component types the templates name: mesh parts,
        // colliders and bodies, and Animator, Ragdoll and constraints. They must precede a load,
        // which resolves those names.
        RegisterRenderComponents();
        RegisterPhysicsComponents();
        RegisterModelComponents();
        ModelLibrary::SetFolder(std::filesystem::path(IRONPACT_BINARY_DIR) / "assets" / "models");
        std::filesystem::create_directories(root / "records");
        // The Animator entry in the first test refers to this record by id, so it has to lie under
        // the root before LoadAll runs.
        std::filesystem::copy_file(
            std::filesystem::path(IRONPACT_SOURCE_ASSETS) / "records/animation/humanoid_controller.json",
            root / "records/humanoid_controller.json");
    }

    // Loads the one template file; a bad one throws from the load.
    const ObjectTemplate& Load(const std::string& templates) {
        // The file name is fixed, so a second call replaces the first template. Other files a test
        // has written under the root are loaded along with it.
        Write(root / "templates/unit.json", templates);
        database.LoadAll();
        // The template must have the id "unit"; the reference belongs to the database, which lives
        // as long as the fixture.
        return database.Get<ObjectTemplate>("unit");
    }

    // Catches JsonError alone, so another exception type escapes and fails the test instead of
    // being compared as a message.
    std::string LoadError(const std::string& templates) {
        try {
            Load(templates);
        } catch (const JsonError& error) {
            return error.what();
        }
        // Returned when the load succeeds; it matches no expected text, so a bad template that is
        // accepted shows up as a failure.
        return "(no error)";
    }

    TestWorld world{1.0f / 50.0f};
    TempFolder root;
    // Declared after root because members are built in order and this one needs the folder's path.
    // Destruction runs the other way, so the database goes before the folder.
    AssetDatabase database{root.Path()};
};

// The template mixes additions (a collider and a "Grip" child on GunHand) with a change to
// something the model already has (the hips' Rigidbody), and its constraint points at both model
// nodes and the added child.
TEST_F(TemplateModelTest, ChildPlacesTheModelWithAnimatorRagdollAndComponentsOnItsNodes) {
    const ObjectTemplate& unit = Load(R"([{"id": "unit", "type": "ObjectTemplate", "name": "Unit",
      "children": [
        {"name": "Graphics", "model": "humanoid",
         "components": [{"type": "Animator", "controller": "humanoid_controller"}, {"type": "Ragdoll"}],
         "nodes": {
           "Hips/Spine/Chest/UpperArm.R/LowerArm.R/Hand.R/GunHand": {
             "components": [{"type": "BoxCollider", "size": [0.1, 0.1, 0.4]}],
             "children": [{"name": "Grip", "transform": {"position": [0, 0, 0.2]}}]},
           "Hips": {"components": [{"type": "Rigidbody", "mass": 7}]}}},
        {"name": "IK", "components": [{"type": "TwoBoneIKConstraint",
          "root": "Graphics/Hips/Spine/Chest/UpperArm.R", "mid": "Graphics/Hips/Spine/Chest/UpperArm.R/LowerArm.R",
          "tip": "Graphics/Hips/Spine/Chest/UpperArm.R/LowerArm.R/Hand.R",
          "target": "Graphics/Hips/Spine/Chest/UpperArm.R/LowerArm.R/Hand.R/GunHand/Grip"}]}]}])");
    GameObject* instance = Instantiate(unit);
    Transform* graphics = instance->transform()->Find("Graphics");
    ASSERT_NE(graphics, nullptr);
    // A std::string, so that "/GunHand" can be appended with + below.
    const std::string hand = kHand;

    const auto* animator = graphics->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // The Animator entry names a controller but no model; the name must come from the object the
    // component sits on.
    EXPECT_EQ(animator->model(), "humanoid") << "the placed model's clips by default";
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length,
                    ModelLibrary::Get("humanoid")->FindClip("Idle")->length);

    const auto renderers = instance->GetComponentsInChildren<SkinnedMeshRenderer>();
    ASSERT_EQ(renderers.size(), 1u);
    // The renderer's bones must be the transforms of this very instance, so the pointer is
    // compared with the node found under "Graphics".
    EXPECT_EQ(renderers[0]->bones().front().Get(), graphics->Find("Hips"));

    const auto* ragdoll = graphics->GetComponent<Ragdoll>();
    ASSERT_NE(ragdoll, nullptr);
    // No Initialise call is made here, unlike when a ragdoll is added by hand.
    ASSERT_EQ(ragdoll->bodyCount(), 11) << "a template's ragdoll finds the model's bodies by itself";
    for (int body = 0; body < ragdoll->bodyCount(); ++body) {
        // Bodies are on the "Ragdoll" layer as soon as the template is instantiated, before any
        // activation.
        EXPECT_EQ(ragdoll->body(body)->gameObject()->layer(), LayerMask::NameToLayer("Ragdoll"));
    }

    Transform* gunHand = graphics->Find(hand + "/GunHand");
    ASSERT_NE(gunHand, nullptr);
    ASSERT_NE(gunHand->GetComponent<BoxCollider>(), nullptr);
    EXPECT_FLOAT_EQ(gunHand->GetComponent<BoxCollider>()->size().z, 0.4f);
    ASSERT_NE(gunHand->Find("Grip"), nullptr);
    EXPECT_FLOAT_EQ(gunHand->Find("Grip")->localPosition().z, 0.2f);

    Transform* hips = graphics->Find("Hips");
    // A second Rigidbody on the hips would leave GetComponent free to return the one without the
    // template's mass, so the count is checked before the mass.
    EXPECT_EQ(hips->gameObject()->GetComponents<Rigidbody>().size(), 1u)
        << "a component the model made is changed, not doubled";
    EXPECT_FLOAT_EQ(hips->GetComponent<Rigidbody>()->mass(), 7.0f);

    const auto* ik = instance->GetComponentInChildren<TwoBoneIKConstraint>();
    ASSERT_NE(ik, nullptr);
    EXPECT_EQ(ik->tip.Get(), graphics->Find(hand));
    // "Grip" exists only because the template added it to a model node, so the constraint's target
    // can be found only once that child is in place.
    EXPECT_EQ(ik->target.Get(), gunHand->Find("Grip"));
}

TEST_F(TemplateModelTest, InstanceOfAModelTemplateOverridesWhatItsNodesCarry) {
    // Written before Load, whose LoadAll reads both files; "unit" then finds "body" by id.
    Write(root / "templates/body.json", R"([{"id": "body", "type": "ObjectTemplate", "name": "Body",
      "model": "humanoid", "nodes": {"Hips/Spine/Chest/Neck/Head/HeadTop": {
        "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]}}}])");
    // Overrides are keyed by node path, then component type, then field. The hips' mass overrides
    // a component from the model, the HeadTop size one that "body" added.
    const ObjectTemplate& unit = Load(R"([{"id": "unit", "type": "ObjectTemplate", "name": "Unit",
      "children": [{"template": "body", "name": "Look",
        "overrides": {"Hips": {"Rigidbody": {"mass": 9}},
                      "Hips/Spine/Chest/Neck/Head/HeadTop": {"BoxCollider": {"size": [2, 2, 2]}}}}]}])");
    GameObject* instance = Instantiate(unit);
    Transform* look = instance->transform()->Find("Look");
    ASSERT_NE(look, nullptr);
    EXPECT_FLOAT_EQ(look->Find("Hips")->GetComponent<Rigidbody>()->mass(), 9.0f);
    const auto* top = look->Find("Hips/Spine/Chest/Neck/Head/HeadTop")->GetComponent<BoxCollider>();
    ASSERT_NE(top, nullptr);
    // Vector3(2.0f) fills the three components, so this equals the [2, 2, 2] of the override and
    // not the template's own [1, 1, 1].
    EXPECT_EQ(top->size(), Vector3(2.0f));
}

// The expected texts hold the file, a JSON pointer to the faulty entry, and the reason, so the
// author of a template can find the spot.
TEST_F(TemplateModelTest, BadModelEntriesNameTheFileTheTemplateAndWhatIsWrong) {
    struct Case {
        const char* child;
        const char* expected;
    };
    // In a JSON pointer a slash inside a key is written "~1", so the node "Hips/Tail" appears as
    // "Hips~1Tail" in the location and unescaped in the message.
    const Case cases[] = {
        {R"({"name": "G", "model": "humanoid", "nodes": {"Hips/Tail": {"components": []}}})",
         "templates/unit.json: /0/children/0/nodes/Hips~1Tail: template \"unit\": model \"humanoid\" has no "
         "node at path \"Hips/Tail\""},
        {R"({"name": "G", "model": "no_such_model"})",
         "templates/unit.json: /0/children/0/model: template \"unit\": model \"no_such_model\" cannot be "
         "placed: "},
        {R"({"name": "G", "model": "../humanoid"})",
         "templates/unit.json: /0/children/0/model: template \"unit\": model \"../humanoid\" cannot be "
         "placed: "
         "\"../humanoid\" is not a model name"},
        {R"({"name": "G", "nodes": {"Hips": {}}})",
         "templates/unit.json: /0/children/0/nodes: nodes belong to an object that places a model "
         "(\"model\")"},
        {R"({"template": "unit", "model": "humanoid"})",
         "templates/unit.json: /0/children/0/model: a template instance takes its model from its template"},
    };
    for (const Case& each : cases) {
        // Wraps the child as the first entry of the first template, which is why the expected
        // pointers begin with /0/children/0.
        const std::string error = LoadError(
            std::string(R"([{"id": "unit", "type": "ObjectTemplate", "children": [)") + each.child + "]}]");
        // Searches for a part of the message, since some expected texts end where the underlying
        // cause begins.
        EXPECT_NE(error.find(each.expected), std::string::npos) << error;
    }
}

// A swap is accepted when the new mesh fits the renderer's bones. The test poses a hand, swaps in
// a matching mesh, then tries two that do not fit.
TEST_F(TemplateModelTest, SkinnedMeshSwapKeepsTheBonesAndPoseAndRefusesAnotherSkin) {
    GameObject* humanoid = ModelLibrary::Get("humanoid")->Instantiate();
    auto* renderer = humanoid->GetComponentInChildren<SkinnedMeshRenderer>();
    const auto original = renderer->sharedMesh();
    const auto bones = renderer->bones();
    Transform* hand = humanoid->transform()->Find(kHand);
    // Turning the hand moves its vertices off their rest positions; in the rest pose a lost bone
    // binding could go unnoticed.
    hand->SetLocalRotation(glm::angleAxis(1.0f, Vector3(1, 0, 0)));
    // Finds the first vertex whose first joint is the hand bone. The loop ends once onHand is no
    // longer negative, and -1 at the end means none was found.
    int onHand = -1;
    for (std::size_t v = 0; v < original->boneWeights().size() && onHand < 0; ++v) {
        if (bones[original->boneWeights()[v].joints[0]].Get() == hand) {
            onHand = static_cast<int>(v);
        }
    }
    ASSERT_GE(onHand, 0);

    // A variant on the same skin: the same vertices and weights, another look.
    auto variant = std::make_shared<Mesh>();
    // Vertices, weights and triangles are the original's, so a difference in the skinned position
    // can come only from the renderer's bones.
    variant->SetVertices(original->vertices());
    variant->SetBoneWeights(original->boneWeights());
    variant->SetColors(std::vector<Color>(original->vertices().size(), Color(1.0f, 0.8f, 0.2f, 1.0f)));
    variant->SetTriangles(original->triangles());
    const Vector3 posed = renderer->SkinnedVertex(onHand);
    // Guards the comparison after the swap: the chosen vertex must really have moved by more than
    // 1 cm from where the mesh has it.
    ASSERT_GT(glm::distance(posed, original->vertices()[static_cast<std::size_t>(onHand)]), 0.01f);
    renderer->SetMesh(variant);
    EXPECT_EQ(renderer->sharedMesh(), variant);
    EXPECT_EQ(renderer->bones().size(), bones.size());
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        EXPECT_EQ(renderer->bones()[bone].Get(), bones[bone].Get());
    }
    EXPECT_NEAR(glm::distance(renderer->SkinnedVertex(onHand), posed), 0.0f, 1e-5f)
        << "the pose carries over";

    auto otherSkin = std::make_shared<Mesh>();
    otherSkin->SetVertices({Vector3(0.0f)});
    BoneWeight farJoint;
    // Joint 40 lies beyond the humanoid's 17 bones, so this vertex would have no bone to follow.
    farJoint.joints = {40, 0, 0, 0};
    farJoint.weights = Vector4(1, 0, 0, 0);
    otherSkin->SetBoneWeights({farJoint});
    EXPECT_THROW(renderer->SetMesh(otherSkin), std::invalid_argument);
    EXPECT_THROW(renderer->SetMesh(Mesh::CreatePrimitive(PrimitiveType::Cube)), std::invalid_argument);
    // Both refusals must happen before the renderer changes anything, so the variant from the
    // accepted swap is still in place.
    EXPECT_EQ(renderer->sharedMesh(), variant) << "a refused mesh leaves the renderer as it was";
}

}  // namespace
}  // namespace Engine
