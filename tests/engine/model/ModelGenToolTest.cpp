/*
 * Runs the model-gen tool as a separate process on small JSON descriptions and inspects either the
 * GLB it writes or the message it stops with. The fixture lays out a rig, a clip set and a part
 * set in a temporary folder; each test writes its own description beside them, runs the tool and,
 * on success, loads the result back through the glTF loader.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include "support/ToolRun.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/model/GltfLoader.h"
#include "engine/model/Model.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

ToolRun RunModelGen(const std::string& arguments) {
    return RunBuiltTool("model-gen", arguments);
}

// Truncates an existing file, so a later Generate in the same test replaces the earlier
// description.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Two bones and a side bone pair, a hand point and a clip that moves the root.
constexpr const char* kRig = R"({
  "bones": [{"name": "Root", "position": [0, 1, 0]}, {"name": "Arm.L", "parent": "Root", "position": [-0.5, 0, 0]},
            {"name": "Arm.R", "parent": "Root", "position": [0.5, 0, 0]}],
  "attachments": [{"name": "Point", "bone": "Arm.R", "position": [0.1, 0, 0]}],
  "clips": [{"name": "Bob", "loop": true, "tracks": [{"bone": "Root", "property": "position",
             "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0.5, 0]}]}]}]})";

// The shared files sit in sibling folders of "models", which is why the descriptions reach them as
// "../rigs" and "../shared": the paths are taken from the description's own folder.
class ModelGenToolTest : public ::testing::Test {
protected:
    ModelGenToolTest() {
        Write(folder / "rigs/rig.json", kRig);
        // "Bob" repeats the name of a rig clip but carries an event, which the rig's version
        // lacks, so a test can tell which of the two ended up in the model.
        Write(
            folder / "shared/clips.json",
            R"({"clips": [{"name": "Bob", "tracks": [{"bone": "Arm.L", "keys": [{"time": 1, "value": [0, 0, 9]}]}],
                             "events": [{"time": 0.5, "function": "Hit"}]},
                            {"name": "Wave", "tracks": [{"bone": "Arm.R", "keys": [{"time": 1, "value": [0, 0, 9]}]}]}]})");
        Write(
            folder / "shared/parts.json",
            R"({"parts": [{"bone": "Arm.L", "size": [0.2, 0.2, 0.2], "offset": [-0.1, 0, 0], "paint": "skin",
                             "mirror": true}]})");
    }

    // The output takes its name from the description: models/unit.json becomes out/unit.glb, the
    // path Generated reads. Call this before Generated.
    ToolRun Generate(const std::string& description) {
        Write(folder / "models/unit.json", description);
        return RunModelGen("--out " + (folder / "out").string() + " " +
                           (folder / "models/unit.json").string());
    }

    // Reads the file anew on each call, so the result reflects the latest successful run.
    std::shared_ptr<Model> Generated() { return GltfLoader::LoadFile((folder / "out/unit.glb").string()); }

    TestWorld world;
    TempFolder folder;
};

// The description overrides the rig's "Point", adds a mirrored part and replaces a clip, all at
// scale 2, so that merging and scaling are checked together.
TEST_F(ModelGenToolTest, SharedPartsPaintsMirrorsAttachmentsAndClipSetsMakeOneModel) {
    const ToolRun run = Generate(R"({"name": "Unit", "rig": "../rigs/rig.json", "scale": 2,
      "partSets": ["../shared/parts.json"], "palette": {"skin": [0.2, 0.4, 0.6, 1]},
      "attachments": [{"name": "Point", "bone": "Arm.L", "position": [0, 0.3, 0]}, {"name": "Tip", "bone": "Root"}],
      "clipSets": ["../shared/clips.json"]})");
    // Stops here when the tool failed and prints its output, since there would be no fresh model
    // to load.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto model = Generated();
    GameObject* unit = model->Instantiate();

    const Transform* point = unit->transform()->Find("Root/Arm.L/Point");
    ASSERT_NE(point, nullptr) << "the model's attachment replaces the rig's of the same name";
    // The rig put "Point" on Arm.R; replacing it must move it to Arm.L and leave no copy behind.
    EXPECT_EQ(unit->transform()->Find("Root/Arm.R/Point"), nullptr);
    EXPECT_NE(unit->transform()->Find("Root/Tip"), nullptr);
    EXPECT_NEAR(point->position().y, 2.6f, 1e-4f) << "scale 2: the bone at 2 m, the point 0.6 m above it";
    // Arm.L rests at x = -0.5 and its attachment adds nothing along x, so scale 2 gives -1.
    EXPECT_NEAR(point->position().x, -1.0f, 1e-4f);

    const Mesh& mesh = *model->SkinnedMesh();
    // Both start values lie well outside the model, so the first vertex replaces them.
    float lowest = 10.0f;
    float highest = -10.0f;
    for (std::size_t v = 0; v < mesh.vertices().size(); ++v) {
        lowest = std::min(lowest, mesh.vertices()[v].x);
        highest = std::max(highest, mesh.vertices()[v].x);
        EXPECT_NEAR(mesh.colors()[v].b, 0.6f, 1e-3f) << "painted from the palette";
    }
    // Unscaled, the outer face is -0.5 - 0.1 - 0.1 = -0.7; doubled, that is -1.4.
    EXPECT_NEAR(lowest, -1.4f, 1e-4f) << "the left part, scaled: bone at -1, offset -0.2, half size 0.2";
    EXPECT_NEAR(highest, 1.4f, 1e-4f) << "its mirror on the right arm";

    const auto bob = model->FindClip("Bob");
    ASSERT_NE(bob, nullptr);
    // The rig's "Bob" has no events, so a count of one proves that the clip set's version won.
    ASSERT_EQ(bob->events.size(), 1u) << "the clip set's clip replaces the rig's of the same name";
    EXPECT_NE(model->FindClip("Wave"), nullptr);
}

// The rig's key values are offsets from the bone's rest position, while the channels in the GLB
// hold final positions, so both the rest height and the offset have to be scaled.
TEST_F(ModelGenToolTest, RigClipOffsetsGrowWithTheScale) {
    ASSERT_EQ(Generate(R"({"name": "Unit", "rig": "../rigs/rig.json", "scale": 2,
      "parts": [{"bone": "Root"}]})")
                  .exitCode,
              0);
    const auto bob = Generated()->FindClip("Bob");
    ASSERT_NE(bob, nullptr);
    ASSERT_EQ(bob->channels.size(), 1u);
    EXPECT_EQ(bob->channels[0].path, "Root");
    EXPECT_NEAR(bob->channels[0].Sample(0.0f).y, 2.0f, 1e-4f) << "the rest height, doubled";
    // The key at 1 s gives (1 + 0.5) * 2 = 3. Scaling just the rest height would give 2.5.
    EXPECT_NEAR(bob->channels[0].Sample(1.0f).y, 3.0f, 1e-4f) << "rest 2 m plus the doubled 0.5 m offset";
}

// Every case breaks one thing in an otherwise plain description: an unknown paint, a zero scale,
// an absent part set, an unknown bone.
TEST_F(ModelGenToolTest, BadDescriptionsStopTheToolWithTheReason) {
    struct Case {
        const char* description;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"name": "Unit", "rig": "../rigs/rig.json", "parts": [{"bone": "Root", "paint": "gold"}]})",
         "a part on bone \"Root\" paints \"gold\", which the palette lacks"},
        {R"({"name": "Unit", "rig": "../rigs/rig.json", "scale": 0, "parts": [{"bone": "Root"}]})",
         "scale must be above 0"},
        {R"({"name": "Unit", "rig": "../rigs/rig.json", "partSets": ["../shared/none.json"]})",
         "none.json cannot be opened"},
        {R"({"name": "Unit", "rig": "../rigs/rig.json", "attachments": [{"name": "X", "bone": "Tail"}]})",
         "attachment \"X\" names the unknown bone \"Tail\""},
    };
    for (const Case& each : cases) {
        const ToolRun run = Generate(each.description);
        // Exit code 2 is the tool's answer to a bad description; checking the exact value keeps a
        // crash or another failure from passing as one.
        EXPECT_EQ(run.exitCode, 2) << each.description;
        // Looks for a fragment, because the output also holds the file name and the path, which
        // varies with the temporary folder.
        EXPECT_NE(run.output.find(each.expected), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("unit.json"), std::string::npos) << "names the description: " << run.output;
    }
}

}  // namespace
}  // namespace Engine
