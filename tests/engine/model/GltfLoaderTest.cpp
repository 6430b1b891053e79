/*
 * Builds small glTF documents in memory, passes them through GltfLoader and checks the resulting
 * Model, its instantiated objects and its sampled clips. The free functions add a triangle, a
 * skinned arm or a clip to a GltfBuilder; the fixture writes the document to a temporary folder
 * and loads it back. Most tests therefore exercise writing and loading together, while the one on
 * foreign bytes also calls the loader on raw memory. Error cases start from a valid document and
 * damage one thing.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/model/GltfBuilder.h"
#include "engine/model/GltfLoader.h"
#include "engine/model/Model.h"
#include "engine/model/ModelError.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// A one-triangle mesh primitive with positions, normals, UVs and colours.
int AddTriangleMesh(GltfBuilder& builder, int material = -1) {
    // Attributes refer to accessors by the index that the Add functions return. The three vertices
    // get distinct colours and UVs, so a mix-up in their order shows.
    tinygltf::Primitive primitive;
    primitive.attributes["POSITION"] = builder.AddVectors({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true);
    primitive.attributes["NORMAL"] = builder.AddVectors({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    primitive.attributes["TEXCOORD_0"] = builder.AddFloats({0, 0, 1, 0, 0, 1}, 2);
    primitive.attributes["COLOR_0"] = builder.AddFloats({1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0.5f}, 4);
    primitive.indices = builder.AddIndices({0, 1, 2});
    // The default of -1 is glTF's marker for no material.
    primitive.material = material;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    tinygltf::Mesh mesh;
    mesh.name = "Triangle";
    mesh.primitives.push_back(primitive);
    builder.document().meshes.push_back(mesh);
    // Returns the index of the new mesh. No node refers to it yet, so a test that wants it in the
    // object tree must add one.
    return static_cast<int>(builder.document().meshes.size() - 1);
}

// Two bones one unit apart along +Y; the upper triangle hangs on the upper bone.
void AddSkinnedArm(GltfBuilder& builder, int jointCount = 2) {
    const int root = builder.AddNode("Arm");
    // Nodes are kept as indices and not as references, because the node list is a vector whose
    // elements can move when it grows.
    const int shoulder = builder.AddNode("Shoulder", root);
    const int elbow = builder.AddNode("Elbow", shoulder);
    builder.document().nodes[static_cast<std::size_t>(elbow)].translation = {0, 1, 0};
    tinygltf::Skin skin;
    skin.joints = {shoulder, elbow};
    // Each matrix undoes the rest position of its joint: the elbow rests at y = 1, so its inverse
    // moves by -1. The list must stay parallel to skin.joints.
    std::vector<Matrix4x4> inverse = {Matrix4x4(1.0f), glm::translate(Matrix4x4(1.0f), Vector3(0, -1, 0))};
    // The extra joints influence no vertex; they exist to push a skin over the joint limit, and
    // each brings its own matrix to keep both lists equally long.
    for (int extra = 2; extra < jointCount; ++extra) {
        skin.joints.push_back(builder.AddNode("Extra" + std::to_string(extra), root));
        inverse.emplace_back(1.0f);
    }
    skin.inverseBindMatrices = builder.AddMatrices(inverse);
    builder.document().skins.push_back(skin);
    tinygltf::Primitive primitive;
    primitive.attributes["POSITION"] = builder.AddVectors({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}}, true);
    // These numbers are positions in skin.joints, not node indices. The first two vertices follow
    // the shoulder and the third follows the elbow, each with full weight in the first of four
    // slots.
    primitive.attributes["JOINTS_0"] = builder.AddJoints({{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}});
    primitive.attributes["WEIGHTS_0"] = builder.AddFloats({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, 4);
    primitive.indices = builder.AddIndices({0, 1, 2});
    tinygltf::Mesh mesh;
    mesh.name = "ArmMesh";
    mesh.primitives.push_back(primitive);
    builder.document().meshes.push_back(mesh);
    const int body = builder.AddNode("Body", root);
    // Mesh 0 and skin 0 are fixed here, so the builder must not hold another mesh or skin before
    // this call.
    builder.document().nodes[static_cast<std::size_t>(body)].mesh = 0;
    builder.document().nodes[static_cast<std::size_t>(body)].skin = 0;
}

// A clip moving node 0 along X with keys at 0 and 1 s, in the given interpolation.
void AddClip(GltfBuilder& builder, const std::string& name, const std::string& interpolation) {
    tinygltf::AnimationSampler sampler;
    sampler.input = builder.AddFloats({0.0f, 1.0f}, 1);
    if (interpolation == "CUBICSPLINE") {
        // in-tangent, value, out-tangent per key; tangents of 0 ease in and out.
        sampler.output = builder.AddFloats({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}, 3);
    } else {
        sampler.output = builder.AddFloats({0, 0, 0, 2, 0, 0}, 3);
    }
    sampler.interpolation = interpolation;
    tinygltf::AnimationChannel channel;
    // Sampler 0 is counted within this animation, whereas node 0 belongs to the document. The
    // caller must have added that node before the file is loaded.
    channel.sampler = 0;
    channel.target_node = 0;
    channel.target_path = "translation";
    tinygltf::Animation animation;
    animation.name = name;
    animation.samplers.push_back(sampler);
    animation.channels.push_back(channel);
    builder.document().animations.push_back(animation);
}

class GltfLoaderTest : public ::testing::Test {
protected:
    // The file name matters: it gives the model its name and appears in error messages.
    std::shared_ptr<Model> Load(GltfBuilder& builder, const std::string& file = "model.glb") {
        const std::string path = (folder / file).string();
        builder.WriteFile(path);
        return GltfLoader::LoadFile(path);
    }
    // Returns the message of a ModelError. Exceptions of other types pass through and fail the
    // test, and the fallback text contains none of the expected fragments, so a load that wrongly
    // succeeds fails as well.
    std::string LoadError(GltfBuilder& builder, const std::string& file = "bad.glb") {
        try {
            Load(builder, file);
        } catch (const ModelError& error) {
            return error.what();
        }
        return "no error";
    }

    TestWorld world;
    TempFolder folder;
};

TEST_F(GltfLoaderTest, HierarchyBecomesAnObjectTreeFoundByPath) {
    GltfBuilder builder;
    const int body = builder.AddNode("Body");
    const int arm = builder.AddNode("Arm", body);
    const int hand = builder.AddNode("Hand", arm);
    builder.document().nodes[static_cast<std::size_t>(arm)].translation = {1, 2, 3};
    builder.document().nodes[static_cast<std::size_t>(hand)].scale = {2, 2, 2};
    // glTF stores quaternions as x, y, z, w, so this is 90 degrees about Y, which turns the
    // forward axis from +Z to +X as checked below.
    builder.document().nodes[static_cast<std::size_t>(hand)].rotation = {0, 0.7071068, 0, 0.7071068};
    const auto model = Load(builder, "Robot.glb");

    // The name is the file name without its extension, and the instantiated root takes it over.
    EXPECT_EQ(model->name, "Robot");
    EXPECT_EQ(model->PathOf(hand), "Body/Arm/Hand");
    GameObject* root = model->Instantiate();
    EXPECT_EQ(root->name(), "Robot");
    Transform* handObject = root->transform()->Find("Body/Arm/Hand");
    ASSERT_NE(handObject, nullptr);
    // The hand has no translation of its own, so its world position is that of the arm.
    EXPECT_NEAR(glm::distance(handObject->position(), Vector3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(handObject->lossyScale(), Vector3(2, 2, 2)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(handObject->forward(), Vector3(1, 0, 0)), 0.0f, 1e-5f);
}

TEST_F(GltfLoaderTest, MeshKeepsPositionsNormalsUvsAndColours) {
    GltfBuilder builder;
    AddTriangleMesh(builder);
    // The node is added by hand, so it also has to be listed in the scene to become a root.
    builder.document().nodes.emplace_back();
    builder.document().nodes.back().name = "Shape";
    builder.document().nodes.back().mesh = 0;
    builder.document().scenes.front().nodes.push_back(0);
    const auto model = Load(builder);

    // The outer index is the glTF mesh and the inner one its primitive. The reference stays valid
    // because the model is held to the end of the test.
    const Mesh& mesh = *model->meshes.at(0).at(0).mesh;
    ASSERT_EQ(mesh.vertexCount(), 3);
    EXPECT_EQ(mesh.vertices()[1], Vector3(1, 0, 0));
    EXPECT_EQ(mesh.normals()[2], Vector3(0, 0, 1));
    // The loader flips v to 1 - v: the third vertex goes from (0, 1) to (0, 0) and the first from
    // (0, 0) to (0, 1).
    EXPECT_EQ(mesh.uv()[2], Vector2(0, 0));  // glTF's v = 1 is the texture's bottom row
    EXPECT_EQ(mesh.uv()[0], Vector2(0, 1));
    EXPECT_FLOAT_EQ(mesh.colors()[2].a, 0.5f);
    EXPECT_FLOAT_EQ(mesh.colors()[1].g, 1.0f);
    EXPECT_EQ(mesh.triangles(), (std::vector<std::uint32_t>{0, 1, 2}));
    GameObject* root = model->Instantiate();
    const MeshFilter* filter = root->transform()->Find("Shape")->gameObject()->GetComponent<MeshFilter>();
    ASSERT_NE(filter, nullptr);
    // Comparing addresses shows that the object shares the model's mesh and does not hold a copy.
    EXPECT_EQ(filter->sharedMesh().get(), &mesh);
}

TEST_F(GltfLoaderTest, MaterialReadsBaseColourEmissionAndTexture) {
    GltfBuilder builder;
    tinygltf::Image image;
    image.width = 2;
    image.height = 1;
    image.component = 4;
    image.bits = 8;
    image.pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    image.mimeType = "image/png";
    // Two RGBA pixels, red and then blue. Having them differ lets the pixel check below tell left
    // from right.
    image.image = {255, 0, 0, 255, 0, 0, 255, 255};
    builder.document().images.push_back(image);
    tinygltf::Texture texture;
    // The material points to texture 0, which points to image 0; the loader has to follow both
    // steps.
    texture.source = 0;
    builder.document().textures.push_back(texture);
    tinygltf::Material material;
    material.name = "Skin";
    material.pbrMetallicRoughness.baseColorFactor = {0.5, 0.25, 1.0, 1.0};
    material.pbrMetallicRoughness.baseColorTexture.index = 0;
    material.emissiveFactor = {0.1, 0.2, 0.3};
    builder.document().materials.push_back(material);
    AddTriangleMesh(builder, 0);
    const auto model = Load(builder);

    const Material& loaded = *model->materials.at(0);
    EXPECT_EQ(loaded.name(), "Skin");
    EXPECT_FLOAT_EQ(loaded.color().g, 0.25f);
    EXPECT_NEAR(loaded.GetColor(ShaderProperty::EmissionColor).b, 0.3f, 1e-6f);
    ASSERT_NE(loaded.mainTexture(), nullptr);
    EXPECT_EQ(loaded.mainTexture()->width(), 2);
    // PNG is lossless, so the pixel can be compared exactly after the trip through the file.
    EXPECT_EQ(loaded.mainTexture()->GetPixel(1, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(model->meshes.at(0).at(0).material, 0);
}

TEST_F(GltfLoaderTest, SkinnedVertexLandsWhereTheBindMatricesSay) {
    GltfBuilder builder;
    AddSkinnedArm(builder);
    const auto model = Load(builder);
    ASSERT_EQ(model->skins.size(), 1u);
    GameObject* root = model->Instantiate();
    auto* renderer = root->transform()->Find("Arm/Body")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Bind pose: every vertex where the mesh has it.
    EXPECT_NEAR(glm::distance(renderer->SkinnedVertex(2), Vector3(0, 2, 0)), 0.0f, 1e-5f);
    // Bend the elbow 90 degrees about Z: the vertex one unit above the elbow swings to -X.
    Transform* elbow = root->transform()->Find("Arm/Shoulder/Elbow");
    // The vertex at (0, 2, 0) becomes (0, 1, 0) in elbow space, the turn makes it (-1, 0, 0), and
    // the elbow's own position brings it to (-1, 1, 0).
    elbow->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 0, 1)));
    EXPECT_NEAR(glm::distance(renderer->SkinnedVertex(2), Vector3(-1, 1, 0)), 0.0f, 1e-5f);
    // This vertex hangs on the shoulder, so bending the elbow must leave it alone.
    EXPECT_NEAR(glm::distance(renderer->SkinnedVertex(1), Vector3(1, 0, 0)), 0.0f, 1e-5f);
    // Moving the whole model moves every vertex with it.
    root->transform()->SetPosition({0, 0, 5});
    EXPECT_NEAR(glm::distance(renderer->SkinnedVertex(2), Vector3(-1, 1, 5)), 0.0f, 1e-5f);
    const Bounds bounds = renderer->bounds();
    // The bounds must enclose the bent pose but may be larger, so the checks are one-sided.
    EXPECT_LE(bounds.min().x, -1.0f + 1e-4f);
    EXPECT_GE(bounds.max().x, 1.0f - 1e-4f);
}

TEST_F(GltfLoaderTest, ClipsSampleEachInterpolation) {
    struct Case {
        const char* interpolation;
        float time;
        float expectedX;
    };
    // The key values are 0 and 2. STEP holds the first until the second key is reached, and LINEAR
    // past the end keeps the last. CUBICSPLINE with zero tangents follows 3t² - 2t³: at 0.25 that
    // is 0.1875 - 0.03125 = 0.15625, times 2.
    const Case cases[] = {
        {"STEP", 0.5f, 0.0f},        {"STEP", 1.0f, 2.0f},        {"LINEAR", 0.25f, 0.5f},
        {"LINEAR", 2.0f, 2.0f},      {"CUBICSPLINE", 0.5f, 1.0f}, {"CUBICSPLINE", 0.25f, 2.0f * 0.15625f},
        {"CUBICSPLINE", 0.0f, 0.0f},
    };
    for (const Case& each : cases) {
        // A new builder per case keeps AddClip's fixed node and the expected single channel valid.
        GltfBuilder builder;
        builder.AddNode("Mover");
        AddClip(builder, "Move", each.interpolation);
        const auto model = Load(builder);
        const auto clip = model->FindClip("Move");
        ASSERT_NE(clip, nullptr);
        EXPECT_FLOAT_EQ(clip->length, 1.0f);
        ASSERT_EQ(clip->channels.size(), 1u);
        EXPECT_EQ(clip->channels[0].path, "Mover");
        EXPECT_NEAR(clip->channels[0].Sample(each.time).x, each.expectedX, 1e-5f)
            << each.interpolation << " at " << each.time;
    }
}

TEST_F(GltfLoaderTest, ClipExtrasGiveLoopingAndEvents) {
    GltfBuilder builder;
    builder.AddNode("Mover");
    AddClip(builder, "Jump", "LINEAR");
    // glTF has no field for looping or events, so they travel in the animation's extras, with
    // times in seconds.
    builder.document().animations[0].extras = tinygltf::Value(tinygltf::Value::Object{
        {"loop", tinygltf::Value(true)},
        {"events",
         tinygltf::Value(tinygltf::Value::Array{tinygltf::Value(tinygltf::Value::Object{
             {"time", tinygltf::Value(0.9)}, {"function", tinygltf::Value(std::string("JumpEnding"))}})})}});
    // The temporary model pointer is released at the end of this statement, so the test relies on
    // the clip outliving it.
    const auto clip = Load(builder)->FindClip("Jump");
    EXPECT_TRUE(clip->loop);
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_EQ(clip->events[0].functionName, "JumpEnding");
    EXPECT_FLOAT_EQ(clip->events[0].time, 0.9f);
}

TEST_F(GltfLoaderTest, BadFilesNameTheFileAndTheFault) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*damage)(GltfBuilder&);
        const char* expected;
    };
    const Case cases[] = {
        {"index past the vertices",
         [](GltfBuilder& b) {
             AddTriangleMesh(b);
             // In C++17 the right side of an assignment is evaluated first, so AddIndices has
             // already extended the accessor list when the element on the left is looked up. The
             // mesh keeps its accessor number but now uses index 7 with three vertices.
             b.document().accessors[static_cast<std::size_t>(b.document().meshes[0].primitives[0].indices)] =
                 b.document().accessors[static_cast<std::size_t>(b.AddIndices({0, 1, 7}))];
         },
         "past the 3 vertices"},
        {"accessor past its view",
         [](GltfBuilder& b) {
             AddTriangleMesh(b);
             // Accessor 0 holds the positions, the first data added; its view has room for 3
             // elements, not 300.
             b.document().accessors[0].count = 300;
         },
         "outside"},
        {"huge count without data",
         [](GltfBuilder& b) {
             AddTriangleMesh(b);
             // glTF reads an accessor without a view as zeros, so no stored bytes limit its count.
             // The loader has to refuse 2^40 elements by the count itself. The shift is done in
             // std::size_t because it would overflow int.
             b.document().accessors[1].bufferView = -1;
             b.document().accessors[1].count = std::size_t{1} << 40;
         },
         "more than a model may hold"},
        {"no positions",
         [](GltfBuilder& b) {
             AddTriangleMesh(b);
             b.document().meshes[0].primitives[0].attributes.erase("POSITION");
         },
         "without positions"},
        {"too many joints", [](GltfBuilder& b) { AddSkinnedArm(b, kMaxSkinJoints + 1); }, "more than the 48"},
        {"joint past the skin",
         [](GltfBuilder& b) {
             AddSkinnedArm(b);
             // The third vertex still refers to joint 1, while the shortened skin has joint 0
             // alone.
             b.document().skins[0].joints.pop_back();
         },
         "its skin has 1"},
        {"unknown interpolation",
         [](GltfBuilder& b) {
             b.AddNode("Mover");
             AddClip(b, "Move", "LINEAR");
             // AddClip takes its non-cubic branch first, so the data stay well formed and the name
             // is the sole fault.
             b.document().animations[0].samplers[0].interpolation = "BOUNCY";
         },
         "unknown interpolation"},
        {"missing node",
         [](GltfBuilder& b) {
             b.AddNode("Mover");
             AddClip(b, "Move", "LINEAR");
             // The document has a single node, number 0.
             b.document().animations[0].channels[0].target_node = 9;
         },
         "node 9 does not exist"},
    };
    for (const Case& each : cases) {
        GltfBuilder builder;
        each.damage(builder);
        const std::string message = LoadError(builder, "broken.glb");
        // Both parts are required: the file that failed and the reason, with the case named on
        // failure.
        EXPECT_NE(message.find("broken.glb"), std::string::npos) << each.what << ": " << message;
        EXPECT_NE(message.find(each.expected), std::string::npos) << each.what << ": " << message;
    }
}

TEST_F(GltfLoaderTest, ForeignOrTruncatedBytesAreRefused) {
    GltfBuilder builder;
    AddTriangleMesh(builder);
    std::vector<std::uint8_t> bytes = builder.WriteGlb();
    // Half of the file remains, so the data end before the lengths stored in the binary header say
    // they should.
    bytes.resize(bytes.size() / 2);
    EXPECT_THROW(GltfLoader::LoadMemory(bytes.data(), bytes.size(), "half.glb"), ModelError);
    // Valid glTF JSON, but in text form; the loader accepts the binary container and must say so
    // with the name it was given.
    const std::string text = "{\"asset\": {\"version\": \"2.0\"}}";
    try {
        GltfLoader::LoadMemory(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), "text.gltf");
        // Reached if nothing was thrown. FAIL records the failure and returns, so the missing-file
        // check below is then skipped.
        FAIL() << "a text file was taken for a binary one";
    } catch (const ModelError& error) {
        EXPECT_NE(std::string(error.what()).find("text.gltf: not a readable binary glTF"), std::string::npos);
    }
    // A file that cannot be opened is reported with the same exception type as bad content, so
    // callers can catch one type.
    EXPECT_THROW(GltfLoader::LoadFile((folder / "missing.glb").string()), ModelError);
}

}  // namespace
}  // namespace Engine
