/*
 * Checks the shared parts of the tutorial system apart from any level: the registry of tutorials,
 * their saved records, the canvas that lifts one interface element at a time, the pointing hand
 * and the labels over objects. Registry tests put a counting tutorial or a scene component into
 * the static controller and look at which calls reach it. Canvas tests lift a tile out of a row,
 * reset, and compare the row with its earlier state. Tests that use the canvas or labels call
 * StartController first, while the plain registry test works on the static functions alone.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/tutorial/BaseTutorial.h"
#include "progression/tutorial/TutorialBaseSave.h"
#include "progression/tutorial/TutorialFixture.h"
#include "progression/tutorial/TutorialLabelBehaviour.h"

namespace Lumaris::Ironpact {
namespace {

// A tutorial that counts what the controller asks of it.
class CountingTutorial : public ITutorial {
public:
    explicit CountingTutorial(Ironpact::TutorialID tutorialId) : id(tutorialId) {}

    // The type is written with its namespace because inside this class the bare name means this
    // method.
    Ironpact::TutorialID TutorialID() const override { return id; }
    bool IsActive() const override { return false; }
    bool IsFinished() const override { return finished; }
    // Derived from the counter, so after the first initialisation the controller can see that no
    // second one is due.
    bool IsInitialised() const override { return initialisations > 0; }
    int Progress() const override { return 0; }
    void Initialise() override { ++initialisations; }
    void StartTutorial() override {}
    // Sets the flag that IsFinished returns; the registry test reads it to learn whether skipping
    // finished the tutorial.
    void FinishTutorial() override { finished = true; }
    void Unload() override { ++unloads; }

    Ironpact::TutorialID id;
    int initialisations = 0;
    int unloads = 0;
    bool finished = false;
};

// A tutorial that lives on a scene object and so is listed and unlisted with it. It sets the
// inherited isInitialised itself, which is what makes IsInitialised turn true once the controller
// has fetched it.
class SceneTutorial : public BaseTutorial {
public:
    bool IsActive() const override { return false; }
    bool IsFinished() const override { return false; }
    int Progress() const override { return 0; }
    void Initialise() override { isInitialised = true; }
    void StartTutorial() override {}
    void FinishTutorial() override {}
    void Unload() override {}
};

class TutorialFrameworkTest : public TutorialFixture {};

TEST_F(TutorialFrameworkTest, TheRegistryListsATutorialOnceAndFetchingInitialisesIt) {
    struct Case {
        const char* name;
        bool skipped;
        bool throughGet;
    };
    for (const Case& c :
         {Case{"fetched", false, true}, Case{"activated", false, false},
          Case{"fetched while skipped", true, true}, Case{"activated while skipped", true, false}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty registry. The skip setting comes after the unload and
        // before any tutorial is initialised, so that it holds for the whole case.
        TutorialController::UnloadStatic();
        TutorialController::SetTutorialSkipped(c.skipped);
        CountingTutorial first(TutorialID::CharacterUpgrade);
        CountingTutorial other(TutorialID::WeaponUpgrade);
        TutorialController::RegisterTutorial(&first);
        TutorialController::RegisterTutorial(&first);
        TutorialController::RegisterTutorial(&other);
        // Three registrations give two entries, because the second one of the same tutorial is
        // dropped.
        EXPECT_EQ(TutorialController::RegisteredTutorials().size(), 2u);
        EXPECT_EQ(TutorialController::GetTutorial(TutorialID::None), nullptr);

        if (c.throughGet) {
            // Fetching is not a plain lookup: the first call initialises the tutorial and the
            // second must return it without doing so again, hence the count of 1 below.
            EXPECT_EQ(TutorialController::GetTutorial(TutorialID::CharacterUpgrade), &first);
            EXPECT_EQ(TutorialController::GetTutorial(TutorialID::CharacterUpgrade), &first);
        } else {
            TutorialController::ActivateTutorial(&first);
            TutorialController::ActivateTutorial(&first);
        }
        EXPECT_EQ(first.initialisations, 1);
        // The test never calls FinishTutorial, so with skipping on the controller must have called
        // it while fetching or activating.
        EXPECT_EQ(first.finished, c.skipped);
        // Initialisation reaches just the tutorial that was asked for; the other one stays listed
        // and untouched.
        EXPECT_EQ(other.initialisations, 0);

        TutorialController::RemoveTutorial(&first);
        EXPECT_EQ(TutorialController::GetTutorial(TutorialID::CharacterUpgrade), nullptr);
    }
}

TEST_F(TutorialFrameworkTest, SceneTutorialsAreListedWhileEnabledAndTheControllerUnloadsThemWhenDestroyed) {
    TutorialController* controller = StartController();
    Engine::GameObject* object = Engine::GameObject::Create("Tutorial");
    auto* sceneTutorial = object->AddComponent<SceneTutorial>();
    sceneTutorial->tutorialId = TutorialID::FirstLevel;
    // No world step lies between setting the ID and this lookup, so an enabled scene tutorial has
    // to be found without waiting for a frame.
    EXPECT_EQ(TutorialController::GetTutorial(TutorialID::FirstLevel), sceneTutorial);
    EXPECT_TRUE(sceneTutorial->IsInitialised());
    object->SetActive(false);
    EXPECT_EQ(TutorialController::GetTutorial(TutorialID::FirstLevel), nullptr);

    CountingTutorial listed(TutorialID::WeaponUpgrade);
    TutorialController::RegisterTutorial(&listed);
    // Destroy takes effect when the world steps, unlike DestroyImmediate, so the unload count and
    // the empty registry are checked after the step.
    Engine::Destroy(controller->gameObject());
    world_.Step();
    EXPECT_EQ(listed.unloads, 1);
    EXPECT_TRUE(TutorialController::RegisteredTutorials().empty());
}

// The name is the prefix "TUTORIAL:" followed by the ID's own name, and it is the key the record
// is saved under. Renaming an ID or changing the prefix would leave existing records unfound, and
// a finished tutorial would run again.
TEST_F(TutorialFrameworkTest, ARecordIsNamedAfterItsTutorial) {
    EXPECT_EQ(TutorialBaseSave::SaveName(TutorialID::FirstLevel), "TUTORIAL:FirstLevel");
    EXPECT_EQ(TutorialBaseSave::SaveName(TutorialID::CharacterUpgrade), "TUTORIAL:CharacterUpgrade");
    auto record = TutorialBaseSave::Fetch(TutorialID::WeaponUpgrade);
    ASSERT_NE(record, nullptr);
    record->isFinished = true;
    // Compares the pointers: fetching by ID and asking the save controller by name have to give
    // the same object, so a change through one is seen through the other.
    EXPECT_EQ(SaveController::GetSaveObject<TutorialBaseSave>("TUTORIAL:WeaponUpgrade"), record);
}

// A row of three tiles; the middle one is lifted.
struct Row {
    Engine::RectTransform* parent;
    Engine::RectTransform* tiles[3];
};

// Tile i stands at x = 100 * i and is 80 + i wide, so tile 1 is at 100 and measures 81 by 60. The
// differing widths show which tile a placeholder copied. The scene owns the objects; the row only
// points at them.
Row MakeRow() {
    Engine::GameObject* canvasObject = Engine::GameObject::Create("Main Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    Row row{Engine::RectTransform::Create("Row", canvasObject->transform()), {}};
    for (int i = 0; i < 3; ++i) {
        row.tiles[i] = Engine::RectTransform::Create("Tile " + std::to_string(i), row.parent);
        row.tiles[i]->SetAnchoredPosition({100.0f * static_cast<float>(i), -40.0f});
        row.tiles[i]->SetSizeDelta({80.0f + static_cast<float>(i), 60.0f});
    }
    return row;
}

TEST_F(TutorialFrameworkTest, ALiftedElementGoesBackExactlyAndItsPlaceholderGoes) {
    StartController();
    Row row = MakeRow();
    Engine::RectTransform* tile = row.tiles[1];
    // Scale and rotation are moved off their defaults, as a reset that merely restored defaults
    // would otherwise pass.
    tile->transform()->SetLocalScale({1.2f, 1.2f, 1.0f});
    tile->transform()->SetLocalRotation(glm::angleAxis(0.3f, Engine::Vector3(0, 0, 1)));
    const Engine::Vector3 worldBefore = tile->transform()->position();
    Engine::Canvas* tutorialCanvas = TutorialCanvasController::TutorialCanvas();
    ASSERT_NE(tutorialCanvas, nullptr);
    EXPECT_FALSE(tutorialCanvas->enabled());

    TutorialCanvasController::ActivateTutorialCanvas(tile, true, true);
    EXPECT_EQ(tile->transform()->parent(), tutorialCanvas->transform());
    EXPECT_TRUE(tutorialCanvas->enabled());
    // The tile has a new parent but must not jump on screen, so its world position is kept within
    // a small rounding error.
    EXPECT_LT(glm::length(tile->transform()->position() - worldBefore), 0.01f);
    // The placeholder takes the tile's old index and copies its size and scale, which keeps the
    // gap in the row while the tile is away.
    Engine::Transform* dummy = row.parent->transform()->GetChild(1);
    EXPECT_EQ(dummy->gameObject()->name(), "[TUTORIAL DUMMY]");
    EXPECT_EQ(Engine::RectTransform::Of(*dummy->gameObject())->sizeDelta(), Engine::Vector2(81.0f, 60.0f));
    EXPECT_EQ(dummy->localScale(), Engine::Vector3(1.2f, 1.2f, 1.0f));

    // One element at a time: a second lift is ignored.
    TutorialCanvasController::ActivateTutorialCanvas(row.tiles[2], false, false);
    EXPECT_EQ(row.tiles[2]->transform()->parent(), row.parent->transform());

    Engine::CanvasGroup* dim = TutorialCanvasController::Instance()->fadeCanvasGroup.Get();
    EXPECT_TRUE(dim->gameObject()->activeSelf());
    // The dimming is part way at 0.15 s and has to be complete at 0.35 s, the sum of both waits.
    world_.StepSeconds(0.15);
    EXPECT_GT(dim->alpha(), 0.0f);
    EXPECT_LT(dim->alpha(), 1.0f);
    world_.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(dim->alpha(), 1.0f);

    TutorialCanvasController::ResetTutorialCanvas();
    // Gives the placeholder's removal a frame to take effect; if it were still there, the row
    // would count four children below and not three.
    world_.Step();
    EXPECT_EQ(tile->transform()->parent(), row.parent->transform());
    EXPECT_EQ(tile->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(tile->anchoredPosition(), Engine::Vector2(100.0f, -40.0f));
    EXPECT_EQ(tile->sizeDelta(), Engine::Vector2(81.0f, 60.0f));
    EXPECT_EQ(tile->transform()->localScale(), Engine::Vector3(1.2f, 1.2f, 1.0f));
    // The dot product of two unit quaternions is 1 when they describe the same rotation, which
    // spares comparing the four parts one by one.
    EXPECT_NEAR(glm::dot(tile->transform()->localRotation(), glm::angleAxis(0.3f, Engine::Vector3(0, 0, 1))),
                1.0f, 1e-5f);
    EXPECT_EQ(row.parent->transform()->childCount(), 3);
    EXPECT_FALSE(dim->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(dim->alpha(), 0.0f);
    EXPECT_FALSE(tutorialCanvas->enabled());
    EXPECT_FALSE(TutorialCanvasController::IsActive());

    // Nothing lifted: a reset changes nothing, and the next lift is accepted again.
    TutorialCanvasController::ResetTutorialCanvas();
    EXPECT_EQ(tile->transform()->parent(), row.parent->transform());
    TutorialCanvasController::ActivateTutorialCanvas(row.tiles[2], false, false);
    EXPECT_EQ(row.tiles[2]->transform()->parent(), tutorialCanvas->transform());
    // Three tiles less the lifted one leaves two; a placeholder would have brought the count back
    // to three.
    EXPECT_EQ(row.parent->transform()->childCount(), 2) << "no placeholder was asked for";
}

TEST_F(TutorialFrameworkTest, TheHandBobsAboveItsTargetInTheTopDownState) {
    StartController();
    Row row = MakeRow();
    TutorialCanvasController::ActivateTutorialCanvas(row.tiles[0], false, true);
    const Engine::Vector3 target(300.0f, 500.0f, 0.0f);
    TutorialCanvasController::ActivatePointer(target, TutorialCanvasController::POINTER_TOPDOWN());
    Engine::Animator* pointer = TutorialCanvasController::Instance()->pointerAnimator.Get();
    ASSERT_TRUE(pointer->gameObject()->activeSelf());
    EXPECT_EQ(pointer->transform()->GetSiblingIndex(), pointer->transform()->parent()->childCount() - 1);
    EXPECT_EQ(pointer->transform()->position(), target);
    const Engine::Transform* hand = pointer->transform()->Find("Hand");
    ASSERT_NE(hand, nullptr);
    // Lowest over the target at the start of each 0.8 s bob, highest halfway.
    for (const auto& [seconds, height] : {std::pair{0.0, 40.0f}, {0.4, 80.0f}, {0.8, 40.0f}}) {
        SCOPED_TRACE(seconds);
        // Activating again restarts the bob, so each height is measured from its start and not
        // from where the previous pass ended.
        TutorialCanvasController::ActivatePointer(target, TutorialCanvasController::POINTER_TOPDOWN());
        world_.StepSeconds(seconds);
        world_.Step();
        // The extra step carries the hand one frame past the sampled moment, and the margin of 4
        // allows for that against a swing from 40 to 80.
        EXPECT_NEAR(hand->localPosition().y, height, 4.0f);
    }
    TutorialCanvasController::ResetTutorialCanvas();
    // The reset hides the hand as well as returning the tile, so no separate call is needed for
    // it.
    EXPECT_FALSE(pointer->gameObject()->activeSelf());
}

TEST_F(TutorialFrameworkTest, ALabelFollowsItsObjectAtItsOffsetAndPulses) {
    StartController();
    Engine::GameObject* enemy = Engine::GameObject::Create("Enemy");
    enemy->transform()->SetPosition({2.0f, 0.0f, 5.0f});
    TutorialLabelBehaviour* label =
        TutorialController::CreateTutorialLabel("KILL THE ENEMY", enemy->transform(), {0.0f, 3.0f, 0.0f});
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->gameObject()->activeSelf());
    // The label is in place before any world step: (2, 0, 5) plus the offset (0, 3, 0) gives (2,
    // 3, 5). Otherwise it would show at a wrong place for its first frame.
    EXPECT_EQ(label->transform()->position(), Engine::Vector3(2.0f, 3.0f, 5.0f));
    for (Engine::TextMesh* text : label->gameObject()->GetComponentsInChildren<Engine::TextMesh>()) {
        EXPECT_EQ(text->text, "KILL THE ENEMY");
    }
    for (const Engine::Vector3& place :
         {Engine::Vector3(4.0f, 0.0f, 5.0f), Engine::Vector3(-1.0f, 0.5f, 9.0f)}) {
        enemy->transform()->SetPosition(place);
        world_.Step();
        // After each move one step is enough to catch up, and the offset is added to the object's
        // height: y = 0.5 puts the label at 3.5.
        EXPECT_EQ(label->transform()->position(), place + Engine::Vector3(0.0f, 3.0f, 0.0f));
    }
    // The pulse scales the child named "Text" and is read there, separately from the label's own
    // transform, which follows the object.
    const Engine::Transform* text = label->transform()->Find("Text");
    world_.StepSeconds(0.5);
    EXPECT_GT(text->localScale().x, 1.1f) << "the pulse swells halfway";

    label->Disable();
    // Read without a step, so Disable has to switch the object off and stop its animation within
    // the call.
    EXPECT_FALSE(label->gameObject()->activeSelf());
    EXPECT_FALSE(label->LabelAnimation()->enabled());
}

}  // namespace
}  // namespace Lumaris::Ironpact
