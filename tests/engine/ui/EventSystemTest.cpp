/*
 * Follows pointer events from a screen position to the handlers that receive them, and checks
 * their order. Recorder components append "object:event" strings to a log shared by the fixture,
 * so one comparison covers targets and sequence together. The routing tests feed samples straight
 * to the event system, while the button tests send virtual input through world steps, as a running
 * game would. The pointer keeps its state between samples, so what a sample produces depends on
 * the hover and press left by the ones before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"

namespace Engine {
namespace {

using Log = std::vector<std::string>;

// Writes to a log it does not own, so several recorders can share one and their entries interleave
// in call order.
class PointerRecorder : public Behaviour,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
public:
    explicit PointerRecorder(Log* log) : log_(log) {}
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }

private:
    void Write(const char* event) { log_->push_back(name() + ":" + event); }
    Log* log_;
};

// Handles drag events but no presses or clicks, so an object carrying it can receive the drag
// while a child receives the press.
class DragRecorder : public Behaviour,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    explicit DragRecorder(Log* log) : log_(log) {}
    void OnInitializePotentialDrag(PointerEventData&) override { log_->push_back(name() + ":init"); }
    void OnBeginDrag(PointerEventData&) override { log_->push_back(name() + ":begin"); }
    void OnDrag(PointerEventData& data) override {
        log_->push_back(name() + ":drag");
        // Keeps the latest movement only; a later drag event overwrites it.
        lastDelta = data.delta;
    }
    void OnEndDrag(PointerEventData&) override { log_->push_back(name() + ":end"); }
    Vector2 lastDelta{0.0f};

private:
    Log* log_;
};

// A list panel that drags, holding an item that takes presses and clicks, over a full-screen backdrop.
class PointerRoutingTest : public UiFixture {
protected:
    // Back is created first and so lies beneath List and Item. List has no graphic of its own,
    // which means a pointer reaches it through Item, its child. Item covers 200 x 100 pixels round
    // the screen centre.
    PointerRoutingTest() {
        back = AddImage("Back", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        back->gameObject()->AddComponent<PointerRecorder>(&log);
        list = RectTransform::Create("List", root);
        list->SetSizeDelta({400, 400});
        list->gameObject()->AddComponent<DragRecorder>(&log);
        item = AddImage("Item", list, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
        item->gameObject()->AddComponent<PointerRecorder>(&log);
        Refresh();
    }

    // Sends one sample for pointer -1. The flags mark a press or release happening in this sample,
    // so a held or hovering pointer that merely moves passes false for both.
    void Pointer(Vector2 at, bool down, bool up) { eventSystem->ProcessPointer(-1, at, down, up); }

    Log log;
    Image* back = nullptr;
    RectTransform* list = nullptr;
    Image* item = nullptr;
    const Vector2 centre{640, 360};
};

TEST_F(PointerRoutingTest, PressAndReleaseOnTheTopMostTargetClicksIt) {
    Pointer(centre, true, false);
    Pointer(centre, false, true);
    // Item has no drag handler, so the potential drag climbs to List, right after the press and
    // before any movement.
    EXPECT_EQ(log, (Log{"Item:enter", "Item:down", "List:init", "Item:up", "Item:click"}));
    EXPECT_EQ(eventSystem->pointerData(-1)->pointerEnter.Get(), item->gameObject());
}

TEST_F(PointerRoutingTest, DraggingPastTheThresholdHandsThePressToTheDragAndCancelsTheClick) {
    Pointer(centre, true, false);
    Pointer(centre + Vector2(5, 0), false, false);
    EXPECT_EQ(log.back(), "List:init") << "5 pixels stay under the threshold";
    // Crossing the threshold does three things in one sample: List begins its drag, Item gets its
    // up early, and the first drag event follows.
    Pointer(centre + Vector2(30, 0), false, false);
    Pointer(centre + Vector2(40, 0), false, false);
    // The release adds just List:end, because Item has already had its up and lost its click.
    Pointer(centre + Vector2(40, 0), false, true);
    EXPECT_EQ(log, (Log{"Item:enter", "Item:down", "List:init", "List:begin", "Item:up", "List:drag",
                        "List:drag", "List:end"}));
    // The last drag event went from x + 30 to x + 40, hence 10.
    EXPECT_EQ(list->GetComponent<DragRecorder>()->lastDelta, Vector2(10, 0));
}

TEST_F(PointerRoutingTest, MovingBetweenTargetsSendsExitThenEnter) {
    Pointer(centre, false, false);
    // This point is outside Item, leaving the full-screen backdrop as the target; no press is
    // needed for hover events.
    Pointer({20, 20}, false, false);
    EXPECT_EQ(log, (Log{"Item:enter", "Item:exit", "Back:enter"}));
}

TEST_F(PointerRoutingTest, ACanvasGroupThatBlocksRaycastsLetsThePointerThrough) {
    CanvasGroup* group = list->gameObject()->AddComponent<CanvasGroup>();
    // The group sits on List but covers Item too, so both the press and the click fall to Back.
    group->blocksRaycasts = false;
    Pointer(centre, true, false);
    Pointer(centre, false, true);
    EXPECT_EQ(log, (Log{"Back:enter", "Back:down", "Back:up", "Back:click"}));

    log.clear();
    group->enabled();
    group->SetEnabled(false);
    // The pointer was still resting on Back, so making Item hittable again shows up first as
    // leaving Back.
    Pointer(centre, true, false);
    EXPECT_EQ(log.front(), "Back:exit") << "a disabled group blocks nothing";
}

TEST_F(PointerRoutingTest, NonTargetsHiddenObjectsAndLowerCanvasesAreSkipped) {
    // The press that follows lands on Back and is still held when the popup appears further down.
    item->raycastTarget = false;
    Pointer(centre, true, false);
    EXPECT_EQ(log.front(), "Back:enter");

    // A second overlay canvas sorted above takes the pointer wherever it covers.
    log.clear();
    RectTransform* popupRoot = RectTransform::Create("Popup");
    Canvas* popup = popupRoot->gameObject()->AddComponent<Canvas>();
    popup->sortingOrder = 5;
    popupRoot->gameObject()->AddComponent<GraphicRaycaster>();
    Image* cover = AddImage("Cover", popupRoot, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    cover->gameObject()->AddComponent<PointerRecorder>(&log);
    // The release goes to Back, which took the press, and only then does the hover move to Cover.
    // Press and release have different targets, so neither object is clicked.
    Pointer(centre, false, true);
    Pointer(centre, true, false);
    EXPECT_EQ(log, (Log{"Back:up", "Back:exit", "Cover:enter", "Cover:down"}))
        << "released over another object: no click";

    log.clear();
    popup->SetEnabled(false);
    // Cover is owed an up even though its canvas is now disabled; the hover then falls back to
    // Back.
    Pointer(centre, false, true);
    Pointer(centre + Vector2(1, 0), false, false);
    EXPECT_EQ(log, (Log{"Cover:up", "Cover:exit", "Back:enter"})) << "a disabled canvas is not raycast";
}

TEST_F(PointerRoutingTest, EventTriggersRunTheirCallbacks) {
    EventTrigger* trigger = item->gameObject()->AddComponent<EventTrigger>();
    int clicks = 0;
    Vector2 clickedAt{0.0f};
    trigger->Add(EventTriggerType::PointerClick).Add([&](BaseEventData& data) {
        ++clicks;
        // The callback receives the base type. The downcast relies on PointerClick being raised
        // with a PointerEventData, so it would not suit triggers that carry other data.
        clickedAt = static_cast<PointerEventData&>(data).position;
    });
    Pointer(centre, true, false);
    Pointer(centre, false, true);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickedAt, centre);
}

// Counts clicks through a listener whose token is kept so that a test can remove it. Input is
// started in the constructor and shut down in the destructor, so each test begins with fresh
// input.
class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        Image* image = AddImage("Play", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 80});
        button = image->gameObject()->AddComponent<Button>();
        token = button->onClick.Add([this] { ++clicks; });
        Input::Init();
    }
    ~ButtonTest() override { Input::Shutdown(); }

    // Press and release are put in separate frames, so each is processed by its own step.
    void Click(Vector2 at) {
        VirtualInput::PointerDown(at);
        world.Step();
        VirtualInput::PointerUp(at);
        world.Step();
    }

    Button* button = nullptr;
    int clicks = 0;
    int token = 0;
};

TEST_F(ButtonTest, AClickThroughInputRaisesOnClickAndSelectsTheButton) {
    // The constructor does not call Refresh, so one frame runs before any input is sent.
    world.Step();
    Click({640, 360});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), button->gameObject());
    // Nothing is placed at this point, so the press hits no object and the count stays at 1.
    Click({20, 20});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr) << "pressing elsewhere clears the selection";
}

TEST_F(ButtonTest, ListenersCanBeRemovedOneByOneOrAllAtOnce) {
    int others = 0;
    button->onClick.Add([&] { ++others; });
    // Press calls the listeners without any pointer. The first call raises both counters, the
    // second only others, and the third neither, which gives 1 and 2.
    button->Press();
    button->onClick.Remove(token);
    button->Press();
    button->onClick.Clear();
    button->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(others, 2);
}

TEST_F(ButtonTest, ANonInteractableGroupDisablesTheButtonAndTintsIt) {
    // Set on the root, the group reaches the button by inheritance.
    CanvasGroup* group = root->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    world.Step();
    Click({640, 360});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    // The tint fades over time, so the exact comparison below holds only once the fade has ended.
    world.StepSeconds(0.2);
    EXPECT_EQ(button->targetGraphic()->tint(), button->colors.disabledColor);
}

TEST_F(ButtonTest, PressedTintFadesInWhileHeld) {
    world.Step();
    VirtualInput::PointerDown({640, 360});
    world.StepSeconds(0.2);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(button->targetGraphic()->tint(), button->colors.pressedColor);
    // The state tint is checked on the graphic first; after this refresh it must also have reached
    // the colour that is drawn.
    Refresh();
    const Color drawn = button->targetGraphic()->drawnColor();
    EXPECT_NEAR(drawn.r, button->colors.pressedColor.r, 1e-4f);
}

}  // namespace
}  // namespace Engine
