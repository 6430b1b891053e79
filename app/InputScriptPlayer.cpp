/*
 * Drives the running game from a list of script steps, one Update at a time. Start creates the
 * player object, and Update then begins the current step, asks RunStep whether it is over and
 * moves on, possibly through several steps in one frame. Taps and pad presses stay held until the
 * next Update, which releases them before anything else. Page events keep a set of open page ids
 * for the page waits. Quitting or failing moves the step index to the end, so no further step
 * runs.
 */
#include "app/InputScriptPlayer.h"

#include "app/ScreenTap.h"
#include "engine/app/GameLoop.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "presentation/ui/UIController.h"

namespace Lumaris::Ironpact {
namespace {

// Depth first, in sibling order: whether an object so named is active in the hierarchy.
bool IsActiveObject(Engine::Transform* node, const std::string& name) {
    const Engine::GameObject* object = node->gameObject();
    // An inactive object ends the search of its branch, since nothing below it can be active in
    // the hierarchy.
    if (!object->activeInHierarchy()) {
        return false;
    }
    if (object->name() == name) {
        return true;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (IsActiveObject(node->GetChild(i), name)) {
            return true;
        }
    }
    return false;
}

// Being active is enough here: no canvas is looked at, so this can find an object that Tap, which
// also wants a shown canvas, does not.
bool IsActiveObject(const std::string& name) {
    for (Engine::Scene* scene : Engine::SceneManager::GetLoadedScenes()) {
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            if (IsActiveObject(root->transform(), name)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void InputScriptPlayer::Start(std::vector<InputStep> steps) {
    Engine::GameObject* object = Engine::GameObject::Create("Input Script");
    Engine::DontDestroyOnLoad(object);
    auto* player = object->AddComponent<InputScriptPlayer>();
    player->steps = std::move(steps);
    player->SubscribeToPages();
    // Plugged in before the first step so the game has seen the pad by the time a button is pressed.
    for (const InputStep& step : player->steps) {
        // One virtual pad serves the whole script, and it exists only if some step needs it.
        // PressPad uses the pointer without a check and relies on this loop.
        if (step.kind == InputStep::Kind::Pad && !player->gamepad) {
            player->gamepad = std::make_unique<Engine::VirtualGamepad>();
        }
    }
}

// Only pages that open after this call enter openPages, so the player has to be started before the
// pages a script waits for.
void InputScriptPlayer::SubscribeToPages() {
    UIController::PageOpened.Add(this, &InputScriptPlayer::OnPageOpened);
    UIController::PageClosed.Add(this, &InputScriptPlayer::OnPageClosed);
}

// The page events are static and outlive this object, so both handlers must be taken off before it
// goes.
void InputScriptPlayer::OnDestroy() {
    UIController::PageOpened.Remove(this, &InputScriptPlayer::OnPageOpened);
    UIController::PageClosed.Remove(this, &InputScriptPlayer::OnPageClosed);
}

void InputScriptPlayer::OnPageOpened(UIPage* page, std::type_index) {
    openPages.insert(page->GetInstanceID());
}

void InputScriptPlayer::OnPageClosed(UIPage* page, std::type_index) {
    openPages.erase(page->GetInstanceID());
}

// Open: its show animation has ended, it has not closed since, and its scene is still loaded.
bool InputScriptPlayer::IsPageOpen(const std::string& className) const {
    for (const Engine::Ref<UIPage>& ref : UIController::Pages()) {
        const UIPage* page = ref.Get();
        // An id leaves openPages only on a close event, so the id alone does not prove that the
        // page still exists. The page must also be found in the controller's list.
        if (page && page->IsPageDisplayed() && openPages.contains(page->GetInstanceID()) &&
            UIController::ClassName(typeid(*page)) == className) {
            return true;
        }
    }
    return false;
}

void InputScriptPlayer::Update() {
    if (pointerHeld) {
        Engine::VirtualInput::PointerUp(tapPoint);
        pointerHeld = false;
    }
    if (padHeld) {
        ReleasePad();
    }
    while (current < steps.size()) {
        // The frame that begins a step adds no time to it. With frames of 0.25 seconds, "wait 0.5"
        // sees 0, 0.25 and 0.5 and ends on the third frame.
        if (!started) {
            BeginStep();
        } else {
            elapsed += Engine::Time::unscaledDeltaTime;
        }
        if (!RunStep()) {
            return;
        }
        ++current;
        started = false;
        if (pointerHeld || padHeld) {
            return;  // the release needs a frame of its own
        }
    }
}

// Runs once per step, while RunStep may run for many frames. That is why the key goes down here
// and is not pressed again on each frame of the hold.
void InputScriptPlayer::BeginStep() {
    started = true;
    elapsed = 0.0f;
    const InputStep& step = steps[current];
    Engine::Debug::Log("[Input] " + step.text);
    if (step.kind == InputStep::Kind::Key) {
        Engine::VirtualInput::KeyDown(InputScript::KeyNamed(step.name));
    }
}

bool InputScriptPlayer::RunStep() {
    const InputStep& step = steps[current];
    switch (step.kind) {
        case InputStep::Kind::Wait:
            return elapsed >= step.seconds;
        case InputStep::Kind::WaitPage:
            // The condition is tested before the clock, so a page that is already open passes even
            // with a time-out of 0.
            if (IsPageOpen(step.name)) {
                return true;
            }
            if (elapsed >= step.seconds) {
                TimeOut();
            }
            return false;
        case InputStep::Kind::WaitObject:
        case InputStep::Kind::WaitGone:
            // Serves both kinds: wait-object ends when active equals true, wait-gone when active
            // equals false. A name that never existed therefore counts as gone at once.
            if (IsActiveObject(step.name) == (step.kind == InputStep::Kind::WaitObject)) {
                return true;
            }
            if (elapsed >= step.seconds) {
                TimeOut();
            }
            return false;
        case InputStep::Kind::Tap:
            return Tap(step.name);
        case InputStep::Kind::Key:
            if (elapsed < step.seconds) {
                return false;
            }
            Engine::VirtualInput::KeyUp(InputScript::KeyNamed(step.name));
            return true;
        case InputStep::Kind::Pad:
            // The optional is read without a check because parsing has already refused unknown
            // button names.
            PressPad(*InputScript::PadButtonNamed(step.name));
            return true;
        case InputStep::Kind::Shot:
            Engine::GameLoop::RequestScreenshot(step.name);
            return true;
        case InputStep::Kind::Quit:
            Engine::Application::Quit();
            current = steps.size();
            return false;
    }
    return true;
}

// A tap on an object that is not there fails the run instead of tapping elsewhere.
bool InputScriptPlayer::Tap(const std::string& objectName) {
    const Engine::RectTransform* rect = ScreenTap::FindShown(objectName);
    if (!rect) {
        EndWithFailure("not found: " + steps[current].text);
        return false;
    }
    // The point is kept so that the release lands where the press did, even if the element moves
    // in between.
    tapPoint = ScreenTap::Centre(*rect);
    Engine::VirtualInput::PointerMove(tapPoint);
    Engine::VirtualInput::PointerDown(tapPoint);
    pointerHeld = true;
    return true;
}

void InputScriptPlayer::PressPad(Engine::GamepadButton button) {
    gamepad->SetButton(button, true);
    Engine::VirtualGamepad::Update();
    padButton = button;
    padHeld = true;
}

void InputScriptPlayer::ReleasePad() {
    gamepad->SetButton(padButton, false);
    Engine::VirtualGamepad::Update();
    padHeld = false;
}

void InputScriptPlayer::TimeOut() {
    EndWithFailure("timeout: " + steps[current].text);
}

// Used by time-outs and failed taps alike, so both end with the same exit code. Callers build
// their message from steps[current] first, because the index is past the last step afterwards.
void InputScriptPlayer::EndWithFailure(const std::string& what) {
    Engine::Debug::Log("[Input] " + what);
    Engine::Application::SetExitCode(TIMEOUT_EXIT_CODE);
    Engine::Application::Quit();
    current = steps.size();
}

}  // namespace Lumaris::Ironpact
