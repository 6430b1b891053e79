/*
 * Checks that components and render assets can be authored as JSON: text is written to a temporary
 * folder, loaded through an AssetDatabase, instantiated as GameObjects and compared with the
 * values in the text. A table pairs JSON fragments with check functions, and one test loads the
 * whole table at once and then runs the checks row by row. A second test covers who owns a
 * material once a renderer asks for its own copy. The parameterized tests reuse the same fixture,
 * load one bad record each and look for the expected file and path in the error. Files must be
 * written before LoadAll(), and component registration must come before both.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/JsonError.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialRecord.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRecord.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempFolder.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace Engine;

// Records every row below may name.
constexpr const char* kRecords = R"([
  {"id": "mesh_cube", "type": "Mesh", "primitive": "Cube"},
  {"id": "mesh_sphere", "type": "Mesh", "primitive": "Sphere"},
  {"id": "mat_wall", "type": "Material", "shader": "Lit", "color": [0.5, 0.25, 0.125, 1],
   "emission": [0.1, 0.2, 0.3, 1], "renderQueue": 5},
  {"id": "mat_glow", "type": "Material", "shader": "Unlit", "color": [1, 1, 0, 0.5], "transparent": true,
   "renderQueue": 3000}
])";

// One row of the template table: a JSON fragment and the function that inspects the object built
// from it. To add a component to the coverage, add a row; the test body needs no change.
struct AuthorableCase {
    // Serves as the template's id, its "name" and the failure trace, so it must be unique in the
    // table and need no JSON escaping.
    std::string name;
    // The template's root object: its members besides "id", "type" and "name".
    std::string object;
    // Receives the root of a fresh instance; children have to be looked up through its transform.
    std::function<void(GameObject&)> check;
};

// Fetches a component by type and records a failure if it is absent. The check is an EXPECT
// because gtest's fatal assertions return without a value and so do not compile in a function that
// returns one.
template <typename T>
T& Get(GameObject& object) {
    T* component = object.GetComponent<T>();
    EXPECT_NE(component, nullptr);
    return *component;
}

// Builds the table by value on each call. The fragments also leave some members out on purpose of
// the checks below them: where a check reads a member that the JSON omits, it pins the component's
// default.
std::vector<AuthorableCase> Cases() {
    return {
        {"MeshFilterAndRenderer",
         R"("components": [{"type": "MeshFilter", "mesh": "mesh_sphere"},
                           {"type": "MeshRenderer", "materials": ["mat_wall", "mat_glow"], "sortingOrder": 2}])",
         [](GameObject& object) {
             // The record says only "primitive": "Sphere", and it must resolve to the mesh that
             // GetPrimitive gives for that shape.
             EXPECT_EQ(Get<MeshFilter>(object).sharedMesh(), Mesh::GetPrimitive(PrimitiveType::Sphere));
             auto& renderer = Get<MeshRenderer>(object);
             // A failed ASSERT returns from this lambda only, so the indexing below is skipped
             // while the caller still goes on to the next row.
             ASSERT_EQ(renderer.sharedMaterials().size(), 2u);
             // The record has no "name" member, so the material takes the record's id as its name.
             // The two entries also show that the list order is kept.
             EXPECT_EQ(renderer.sharedMaterials()[0]->name(), "mat_wall");
             // Comes from "transparent": true in the mat_glow record, not from the alpha of 0.5 in
             // its color alone, as the flag is what the record states.
             EXPECT_EQ(renderer.sharedMaterials()[1]->surface, SurfaceType::Transparent);
             EXPECT_EQ(renderer.sortingOrder, 2);
         }},
        {"LineRenderer",
         R"("components": [{"type": "LineRenderer", "materials": ["mat_glow"], "loop": true, "startWidth": 0.3,
                            "endColor": [1, 0, 0, 1], "positions": [[0, 0, 0], [1, 0, 0], [1, 0, 2]]}])",
         [](GameObject& object) {
             auto& line = Get<LineRenderer>(object);
             EXPECT_TRUE(line.loop);
             EXPECT_FLOAT_EQ(line.startWidth, 0.3f);
             EXPECT_EQ(line.endColor, Color(1, 0, 0, 1));
             // The count is checked first because the next line reads index 2, the last of three
             // points.
             ASSERT_EQ(line.positionCount(), 3);
             EXPECT_EQ(line.GetPosition(2), Vector3(1, 0, 2));
             // The renderer is given a "materials" list even for one material, and the singular
             // accessor returns that entry.
             EXPECT_EQ(line.sharedMaterial()->name(), "mat_glow");
         }},
        {"TrailRenderer",
         R"("components": [{"type": "TrailRenderer", "time": 1.5, "minVertexDistance": 0.05, "endWidth": 0.1,
                            "emitting": false}])",
         [](GameObject& object) {
             auto& trail = Get<TrailRenderer>(object);
             EXPECT_FLOAT_EQ(trail.time, 1.5f);
             EXPECT_FLOAT_EQ(trail.minVertexDistance, 0.05f);
             EXPECT_FLOAT_EQ(trail.endWidth, 0.1f);
             EXPECT_FALSE(trail.emitting);
         }},
        {"SpriteRenderer",
         R"("components": [{"type": "SpriteRenderer", "sprite": "Circle", "color": [0, 1, 0, 1], "flipX": true}])",
         [](GameObject& object) {
             auto& sprite = Get<SpriteRenderer>(object);
             // "Circle" is not one of the records written by the test; the default atlas loaded in
             // SetUpTestSuite has to be in place before this name is looked up. The ASSERT guards
             // the name() call below.
             ASSERT_NE(sprite.sprite(), nullptr);
             EXPECT_EQ(sprite.sprite()->name(), "Circle");
             EXPECT_EQ(sprite.color, Color(0, 1, 0, 1));
             EXPECT_TRUE(sprite.flipX);
         }},
        {"TextMesh",
         R"("components": [{"type": "TextMesh", "text": "-12", "fontSize": 32, "characterSize": 0.5,
                            "alignment": 0, "color": [1, 0.5, 0, 1]}])",
         [](GameObject& object) {
             auto& text = Get<TextMesh>(object);
             EXPECT_EQ(text.text, "-12");
             EXPECT_EQ(text.fontSize, 32);
             EXPECT_FLOAT_EQ(text.characterSize, 0.5f);
             // Enum members are written as integers in the JSON, here 0 for UpperLeft. Reordering
             // the enum would change the meaning of authored files, and this check would then
             // fail.
             EXPECT_EQ(text.alignment, TextAnchor::UpperLeft);
             EXPECT_EQ(text.color, Color(1, 0.5f, 0, 1));
         }},
        {"LightAndCamera",
         R"("components": [{"type": "Light", "color": [1, 0.9, 0.8, 1], "intensity": 0.7},
                           {"type": "Camera", "fieldOfView": 40, "cullingMask": 768, "depth": 2}])",
         [](GameObject& object) {
             EXPECT_FLOAT_EQ(Get<Light>(object).intensity, 0.7f);
             EXPECT_EQ(Get<Light>(object).color, Color(1, 0.9f, 0.8f, 1));
             EXPECT_FLOAT_EQ(Get<Camera>(object).fieldOfView, 40.0f);
             // The mask is written as one integer, 768, which is 256 + 512, so bits 8 and 9 are
             // set.
             EXPECT_EQ(Get<Camera>(object).cullingMask, 768);
             EXPECT_FLOAT_EQ(Get<Camera>(object).depth, 2.0f);
         }},
        {"MeshCollider",
         R"("components": [{"type": "MeshCollider", "isTrigger": true, "vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]],
                            "triangles": [0, 2, 1]}])",
         [](GameObject& object) {
             auto& collider = Get<MeshCollider>(object);
             EXPECT_TRUE(collider.isTrigger());
             EXPECT_EQ(collider.vertices().size(), 3u);
             // The indices must come back in the written order, 0, 2, 1. Sorting them would flip
             // the triangle's winding.
             EXPECT_EQ(collider.triangles(), (std::vector<std::uint32_t>{0, 2, 1}));
         }},
        {"HingeJoint",
         R"("components": [{"type": "Rigidbody", "mass": 2.5, "isKinematic": true},
                           {"type": "HingeJoint", "connectedBody": "Anchor", "anchor": [0, 1, 0], "axis": [0, 0, 1],
                            "enableCollision": true, "useLimits": true, "minAngle": -30, "maxAngle": 45}],
            "children": [{"name": "Anchor", "components": [{"type": "Rigidbody"}]}])",
         [](GameObject& object) {
             EXPECT_FLOAT_EQ(Get<Rigidbody>(object).mass(), 2.5f);
             EXPECT_TRUE(Get<Rigidbody>(object).isKinematic());
             auto& hinge = Get<HingeJoint>(object);
             // The JSON gives the connected body as the name of a child, and it must resolve to
             // the Rigidbody of this instance's own child. The component sits on the parent, so
             // the link can be completed only once the children and their components exist.
             EXPECT_EQ(hinge.connectedBody(),
                       object.transform()->Find("Anchor")->gameObject()->GetComponent<Rigidbody>());
             EXPECT_EQ(hinge.anchor(), Vector3(0, 1, 0));
             EXPECT_EQ(hinge.axis(), Vector3(0, 0, 1));
             EXPECT_TRUE(hinge.enableCollision());
             EXPECT_TRUE(hinge.useLimits());
             // The limits read back as the same numbers that were written, with no change of unit
             // at this level.
             EXPECT_FLOAT_EQ(hinge.minAngle(), -30.0f);
             EXPECT_FLOAT_EQ(hinge.maxAngle(), 45.0f);
         }},
        {"ConeTwistJoint",
         R"("components": [{"type": "Rigidbody"},
                           {"type": "ConeTwistJoint", "swingLimit1": 10, "swingLimit2": 20, "twistLimit": 5}])",
         [](GameObject& object) {
             auto& cone = Get<ConeTwistJoint>(object);
             // With "connectedBody" left out, the joint has no second body and reports null; that
             // is not a load error.
             EXPECT_EQ(cone.connectedBody(), nullptr);
             EXPECT_FLOAT_EQ(cone.swingLimit1(), 10.0f);
             EXPECT_FLOAT_EQ(cone.swingLimit2(), 20.0f);
             EXPECT_FLOAT_EQ(cone.twistLimit(), 5.0f);
         }},
        {"BoxCollider",
         R"("components": [{"type": "BoxCollider", "center": [0, 0.5, 0], "size": [2, 1, 3]}])",
         [](GameObject& object) {
             EXPECT_EQ(Get<BoxCollider>(object).size(), Vector3(2, 1, 3));
             EXPECT_EQ(Get<BoxCollider>(object).center(), Vector3(0, 0.5f, 0));
         }},
        {"AudioSource",
         R"("components": [{"type": "AudioSource", "volume": 0.4, "pitch": 1.2, "loop": true, "playOnAwake": false,
                            "spatialBlend": 1}])",
         [](GameObject& object) {
             auto& source = Get<AudioSource>(object);
             EXPECT_FLOAT_EQ(source.volume(), 0.4f);
             EXPECT_FLOAT_EQ(source.pitch(), 1.2f);
             EXPECT_TRUE(source.loop());
             EXPECT_FLOAT_EQ(source.spatialBlend(), 1.0f);
         }},
        {"ParticleSystem",
         R"("components": [{"type": "ParticleSystem", "main": {"duration": 2, "looping": false,
                            "startSpeed": {"min": 1, "max": 3}}, "emission": {"rateOverTime": 7}}])",
         [](GameObject& object) {
             auto& particles = Get<ParticleSystem>(object);
             // "main" and "emission" are nested objects in the JSON and map to nested members of
             // the component.
             EXPECT_FLOAT_EQ(particles.main.duration, 2.0f);
             EXPECT_FALSE(particles.main.looping);
             // The start speed is written as a range with "min" and "max", and the upper end is
             // the value read back here.
             EXPECT_FLOAT_EQ(particles.main.startSpeed.max, 3.0f);
             EXPECT_FLOAT_EQ(particles.emission.rateOverTime, 7.0f);
         }},
        {"NavMeshAgent",
         R"("components": [{"type": "NavMeshAgent", "speed": 6, "angularSpeed": 720, "stoppingDistance": 1.5,
                            "radius": 0.4}])",
         [](GameObject& object) {
             auto& agent = Get<NavMeshAgent>(object);
             EXPECT_FLOAT_EQ(agent.speed, 6.0f);
             EXPECT_FLOAT_EQ(agent.angularSpeed, 720.0f);
             EXPECT_FLOAT_EQ(agent.stoppingDistance, 1.5f);
             EXPECT_FLOAT_EQ(agent.radius, 0.4f);
         }},
        {"TextKeepsItsBestFitSizes",
         R"("components": [{"type": "RectTransform"},
                           {"type": "Text", "text": "Score", "bestFit": true, "bestFitMinSize": 12, "bestFitMaxSize": 60}])",
         [](GameObject& object) {
             auto& label = Get<Text>(object);
             EXPECT_EQ(label.text(), "Score");
             // The JSON names differ from the accessors: "bestFit", "bestFitMinSize" and
             // "bestFitMaxSize" feed the three resizeText values. Renaming an accessor therefore
             // need not touch authored files, but renaming a JSON member would.
             EXPECT_TRUE(label.resizeTextForBestFit());
             EXPECT_EQ(label.resizeTextMinSize(), 12);
             EXPECT_EQ(label.resizeTextMaxSize(), 60);
         }},
        {"LayoutGroupsAndFitter",
         R"("components": [{"type": "RectTransform"},
                           {"type": "VerticalLayoutGroup", "padding": {"left": 4, "top": 8}, "childAlignment": 4,
                            "spacing": 6, "childForceExpandHeight": false, "reverseArrangement": true},
                           {"type": "ContentSizeFitter", "verticalFit": 2}],
            "children": [
              {"name": "Row", "components": [{"type": "RectTransform"},
                 {"type": "HorizontalLayoutGroup", "spacing": 3, "childControlWidth": false}]},
              {"name": "Grid", "components": [{"type": "RectTransform"},
                 {"type": "GridLayoutGroup", "cellSize": [64, 32], "spacing": [2, 4], "startCorner": 3,
                  "constraint": 1, "constraintCount": 5}]}])",
         [](GameObject& object) {
             auto& column = Get<VerticalLayoutGroup>(object);
             EXPECT_EQ(column.padding.left, 4.0f);
             EXPECT_EQ(column.padding.top, 8.0f);
             // The padding object names only left and top, so right keeps its default of 0: a
             // partial object changes just the members it lists.
             EXPECT_EQ(column.padding.right, 0.0f);
             // 4 is MiddleCenter, counting from UpperLeft as 0.
             EXPECT_EQ(column.childAlignment, TextAnchor::MiddleCenter);
             EXPECT_EQ(column.spacing, 6.0f);
             EXPECT_FALSE(column.childForceExpandHeight);
             // Only the height flag was written. The width flag stays true, which shows that the
             // two are read separately.
             EXPECT_TRUE(column.childForceExpandWidth);
             EXPECT_TRUE(column.reverseArrangement);
             EXPECT_EQ(Get<ContentSizeFitter>(object).verticalFit, ContentSizeFitter::FitMode::PreferredSize);
             // "horizontalFit" is omitted and stays Unconstrained, while "verticalFit": 2 selects
             // PreferredSize.
             EXPECT_EQ(Get<ContentSizeFitter>(object).horizontalFit,
                       ContentSizeFitter::FitMode::Unconstrained);
             // The next two layout groups sit on child objects, so the child is found by name
             // first and Get() is called on it instead of the root.
             auto& row = Get<HorizontalLayoutGroup>(*object.transform()->Find("Row")->gameObject());
             EXPECT_EQ(row.spacing, 3.0f);
             EXPECT_FALSE(row.childControlWidth);
             auto& grid = Get<GridLayoutGroup>(*object.transform()->Find("Grid")->gameObject());
             EXPECT_EQ(grid.cellSize, Vector2(64, 32));
             EXPECT_EQ(grid.spacing, Vector2(2, 4));
             // Two more enums given as integers: corner 3 is LowerRight and constraint 1 is
             // FixedColumnCount.
             EXPECT_EQ(grid.startCorner, GridLayoutGroup::Corner::LowerRight);
             EXPECT_EQ(grid.constraint, GridLayoutGroup::Constraint::FixedColumnCount);
             EXPECT_EQ(grid.constraintCount, 5);
         }},
        {"LayoutElement",
         R"("components": [{"type": "RectTransform"},
                           {"type": "LayoutElement", "minWidth": 10, "preferredHeight": 40, "flexibleWidth": 1,
                            "layoutPriority": 2, "ignoreLayout": true}])",
         [](GameObject& object) {
             auto& element = Get<LayoutElement>(object);
             EXPECT_EQ(element.minWidth(), 10.0f);
             EXPECT_EQ(element.preferredHeight(), 40.0f);
             EXPECT_EQ(element.flexibleWidth(), 1.0f);
             EXPECT_EQ(element.preferredWidth(), -1.0f) << "an omitted size is left to other components";
             EXPECT_EQ(element.layoutPriority(), 2);
             EXPECT_TRUE(element.ignoreLayout);
         }},
        {"ScrollRect",
         R"("components": [{"type": "RectTransform"},
                           {"type": "ScrollRect", "content": "View/Content", "viewport": "View", "horizontal": false,
                            "movementType": 2, "inertia": false, "decelerationRate": 0.5, "scrollSensitivity": 20}],
            "children": [{"name": "View", "components": [{"type": "RectTransform"}],
                          "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]}])",
         [](GameObject& object) {
             auto& scroll = Get<ScrollRect>(object);
             Transform* view = object.transform()->Find("View");
             // References to other objects are paths relative to the object that holds the
             // ScrollRect: "View" is a direct child and "View/Content" a grandchild. Both must
             // yield the RectTransform found there.
             EXPECT_EQ(scroll.viewport.Get(), view->gameObject()->GetComponent<RectTransform>());
             EXPECT_EQ(scroll.content.Get(),
                       view->Find("Content")->gameObject()->GetComponent<RectTransform>());
             EXPECT_FALSE(scroll.horizontal);
             // Omitted in the JSON, so scrolling stays on for this axis while "horizontal": false
             // turns the other off.
             EXPECT_TRUE(scroll.vertical);
             EXPECT_EQ(scroll.movementType, ScrollRect::MovementType::Clamped);
             EXPECT_FALSE(scroll.inertia);
             EXPECT_FLOAT_EQ(scroll.decelerationRate, 0.5f);
             EXPECT_FLOAT_EQ(scroll.scrollSensitivity, 20.0f);
         }},
        {"SliderSetsItsRangeBeforeItsValue",
         R"("components": [{"type": "RectTransform"},
                           {"type": "Slider", "fillRect": "Fill", "direction": 2, "minValue": 5, "maxValue": 20,
                            "wholeNumbers": true, "value": 12.6, "interactable": false}],
            "children": [{"name": "Fill", "components": [{"type": "RectTransform"}]}])",
         [](GameObject& object) {
             auto& slider = Get<Slider>(object);
             EXPECT_EQ(slider.fillRect.Get(),
                       object.transform()->Find("Fill")->gameObject()->GetComponent<RectTransform>());
             // An optional reference that is left out reads as null.
             EXPECT_EQ(slider.handleRect.Get(), nullptr);
             EXPECT_EQ(slider.direction(), Slider::Direction::BottomToTop);
             EXPECT_EQ(slider.minValue(), 5.0f);
             EXPECT_EQ(slider.maxValue(), 20.0f);
             EXPECT_TRUE(slider.wholeNumbers());
             // With the range 5..20 in place, 12.6 is inside it and whole numbers round it to 13.
             // Applied under the default range, the value would have been cut to 1 before the new
             // limits arrived, so the result depends on the order in which the members are set.
             EXPECT_EQ(slider.value(), 13.0f) << "not clamped by the default range of 0..1";
             EXPECT_FALSE(slider.interactable());
         }},
        {"RawImageAndEventTrigger",
         R"("components": [{"type": "RectTransform"},
                           {"type": "RawImage", "color": [1, 0.5, 0, 1], "uvRect": {"x": 0.25, "width": 0.5},
                            "raycastTarget": false},
                           {"type": "EventTrigger"}])",
         [](GameObject& object) {
             auto& picture = Get<RawImage>(object);
             EXPECT_EQ(picture.color(), Color(1, 0.5f, 0, 1));
             EXPECT_EQ(picture.uvRect().x, 0.25f);
             EXPECT_EQ(picture.uvRect().width, 0.5f);
             // The uvRect lists only x and width, and the height keeps its default of 1.
             EXPECT_EQ(picture.uvRect().height, 1.0f);
             EXPECT_FALSE(picture.raycastTarget);
             // A component entry with nothing but its "type" is valid and gives an empty trigger
             // list.
             EXPECT_TRUE(Get<EventTrigger>(object).triggers().empty());
         }},
    };
}

// Gives each test its own folder and database, with helpers to fill the folder.
// BadRenderRecordTest derives from it, so a change here also affects the error cases.
class AuthorableComponentsTest : public testing::Test {
protected:
    // Runs once per test suite, before its first test. The derived suite inherits it, so a run of
    // the whole program makes these two calls more than once in one process, and both must
    // tolerate that.
    static void SetUpTestSuite() {
        RegisterEngineComponents();
        SpriteAtlas::LoadDefault();
    }
    // Instantiated objects live in the scene, which outlasts a single test, so it is reset each
    // time. TearDown runs before the fixture's members are destroyed, so the database still exists
    // while the scene is cleared.
    void TearDown() override { SceneManager::Reset(); }

    // Takes a path relative to the temporary folder and replaces any earlier content. The parent
    // directory is created first because an ofstream does not create directories. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before LoadAll()
    // reads it.
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((folder_ / name).parent_path());
        std::ofstream(folder_ / name) << text;
    }

    // Must stay declared before database_, whose initializer calls Path() on it. Destruction runs
    // in reverse, so the database goes before the folder.
    TempFolder folder_;
    // Constructed while the folder is still empty; the records come in with the LoadAll() call in
    // each test.
    AssetDatabase database_{folder_.Path()};
};

// Joins the rows into one JSON array, loads it together with the records, then instantiates and
// checks each row. Because the templates share one file and one load, an exception from LoadAll()
// over a single row ends the test before any row is checked.
TEST_F(AuthorableComponentsTest, EveryComponentReadsItsValuesFromATemplate) {
    Write("records/render.json", kRecords);
    std::string templates = "[";
    for (const AuthorableCase& row : Cases()) {
        // The text is just "[" for the first row, so its size is 1 and no comma is added; later
        // rows get one. The BoxCollider row becomes {"id": "BoxCollider", "type":
        // "ObjectTemplate", "name": "BoxCollider", "components": [...]}. The fragment follows a
        // comma, so it must hold at least one member.
        templates += (templates.size() > 1 ? ",\n" : "") + std::string(R"({"id": ")") + row.name +
                     R"(", "type": "ObjectTemplate", "name": ")" + row.name + "\", " + row.object + "}";
    }
    Write("templates/authorable.json", templates + "]");
    database_.LoadAll();

    // The table is built a second time; its names are the same as before, so they find the
    // templates loaded above by id.
    for (const AuthorableCase& row : Cases()) {
        // The checks are in lambdas far from here, and the trace adds the row's name to any
        // failure they report.
        SCOPED_TRACE(row.name);
        GameObject* object = Instantiate(database_.Get<ObjectTemplate>(row.name));
        // Unlike an ASSERT inside a check, this one is in the test body itself and ends the whole
        // test.
        ASSERT_NE(object, nullptr);
        row.check(*object);
    }
}

TEST_F(AuthorableComponentsTest, MaterialRecordsHoldTheirLookAndAnInstanceLeavesThemUnchanged) {
    Write("records/render.json", kRecords);
    Write("templates/lamp.json", R"({"id": "lamp", "type": "ObjectTemplate", "name": "Lamp", "components": [
        {"type": "MeshFilter", "mesh": "mesh_cube"}, {"type": "MeshRenderer", "materials": ["mat_wall"]}]})");
    database_.LoadAll();
    // A reference to the record's own material, not a copy, so the later checks on it would see
    // any change made through a renderer.
    const Material& shared = *database_.Get<MaterialRecord>("mat_wall").material();
    EXPECT_EQ(shared.shader, ShaderKind::Lit);
    EXPECT_EQ(shared.color(), Color(0.5f, 0.25f, 0.125f, 1));
    // The record's "emission" is stored as a shader property, apart from the base color.
    EXPECT_EQ(shared.GetColor(ShaderProperty::EmissionColor), Color(0.1f, 0.2f, 0.3f, 1));
    // mat_wall has no "transparent" member, and without it the surface is opaque.
    EXPECT_EQ(shared.surface, SurfaceType::Opaque);
    EXPECT_EQ(shared.renderQueue, 5);
    EXPECT_EQ(database_.Get<MaterialRecord>("mat_glow").material()->surface, SurfaceType::Transparent);

    // Two objects from the same template: one gets a changed material, the other shows whether the
    // change leaks.
    GameObject* flashed = Instantiate(database_.Get<ObjectTemplate>("lamp"));
    GameObject* plain = Instantiate(database_.Get<ObjectTemplate>("lamp"));
    auto* renderer = flashed->GetComponent<MeshRenderer>();
    // material() gives the renderer a copy of its own and returns it for editing, while
    // sharedMaterial() returns what the renderer currently uses. Code that edits through the
    // shared one would alter the record for its other users.
    Material* own = renderer->material();
    own->SetColor(ShaderProperty::EmissionColor, Color::white);
    own->SetColor(Color(1, 0, 0, 1));

    EXPECT_NE(own, &shared);
    EXPECT_EQ(renderer->sharedMaterial().get(), own) << "the renderer now draws its own copy";
    EXPECT_EQ(shared.color(), Color(0.5f, 0.25f, 0.125f, 1)) << "the record is unchanged";
    EXPECT_EQ(shared.GetColor(ShaderProperty::EmissionColor), Color(0.1f, 0.2f, 0.3f, 1));
    // This instance was created before the edits and still points at the record's material, so the
    // copy was made for one renderer only.
    EXPECT_EQ(plain->GetComponent<MeshRenderer>()->sharedMaterial().get(), &shared)
        << "other renderers keep the shared record";
}

// One bad record and the error it must cause. The name becomes part of the test's name, so it has
// to be unique and made of letters and digits, with no spaces. The file text is a single object,
// not an array; the loader accepts either form. The message is only a part of the expected error
// text.
struct BadRecordCase {
    std::string name;
    std::string file;
    std::string message;
};

// Combines the fixture's folder and database with a parameter, so the test body below runs once
// for each BadRecordCase.
class BadRenderRecordTest : public AuthorableComponentsTest,
                            public testing::WithParamInterface<BadRecordCase> {};

TEST_P(BadRenderRecordTest, IsAnErrorNamingFileAndPath) {
    // The valid records are loaded too, because some cases refer to mat_wall and must fail for
    // another reason than its absence.
    Write("records/render.json", kRecords);
    Write("templates/bad.json", GetParam().file);
    try {
        database_.LoadAll();
        // Reached only if LoadAll() returns normally. FAIL() records the failure and returns, so
        // it does not enter the handler below. An exception of another type is not caught here,
        // and gtest reports it as a failure.
        FAIL() << "no error";
    } catch (const JsonError& error) {
        // Searches for the expected text instead of comparing the whole, so the error may carry
        // more before or after it. The full text is printed when the search fails.
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// Paths in the messages are slash-separated with indices from 0: /components/0/materials/1 is the
// second material of the first component, where mat_wall resolves and mat_missing does not. A
// conflict between two members is reported at the record itself, "/". MeshOfAnotherType names a
// record that exists but is a Material, so an id must match in type as well. MissingModelFile
// expects the model's file in the error. The last argument takes the test name from the case
// instead of a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRenderRecordTest,
    testing::Values(
        BadRecordCase{"UnknownPrimitive", R"({"id": "m", "type": "Mesh", "primitive": "Teapot"})",
                      "templates/bad.json: /primitive: unknown primitive \"Teapot\""},
        BadRecordCase{
            "PrimitiveAndModel",
            R"({"id": "m", "type": "Mesh", "primitive": "Cube", "model": "a.glb", "meshName": "x"})",
            "templates/bad.json: /: a mesh names either a \"primitive\" or a \"model\""},
        BadRecordCase{"MissingModelFile", R"({"id": "m", "type": "Mesh", "model": "a.glb", "meshName": "x"})",
                      "a.glb: the file cannot be opened"},
        BadRecordCase{"UnknownShader", R"({"id": "m", "type": "Material", "shader": "Toon"})",
                      "templates/bad.json: /shader: unknown shader kind \"Toon\""},
        BadRecordCase{"MissingTexture", R"({"id": "m", "type": "Material", "texture": "none.png"})",
                      "templates/bad.json: /texture: cannot read the image \"none.png\""},
        BadRecordCase{"DanglingMaterial",
                      R"({"id": "t", "type": "ObjectTemplate", "components": [
                          {"type": "MeshRenderer", "materials": ["mat_wall", "mat_missing"]}]})",
                      "templates/bad.json: /components/0/materials/1"},
        BadRecordCase{"MeshOfAnotherType",
                      R"({"id": "t", "type": "ObjectTemplate", "components": [
                          {"type": "MeshFilter", "mesh": "mat_wall"}]})",
                      "templates/bad.json: /components/0/mesh"}),
    [](const testing::TestParamInfo<BadRecordCase>& row) { return row.param.name; });

}  // namespace
