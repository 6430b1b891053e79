/*
 * Keeps a static list of tutorials and sets up the tools they share: the label pool, the
 * navigation arrows and the highlight canvas. Looking a tutorial up also activates it: it is
 * initialised if it isn't yet, and finished at once when skipping is on. Initialise has to run
 * before labels or arrows are requested, since it creates both pools and a missing pool yields
 * null. The list holds raw pointers and owns nothing, so a tutorial must be removed before it is
 * destroyed.
 */
#include "progression/tutorial/TutorialController.h"

#include <algorithm>

#include "core/pool/PoolManager.h"
#include "engine/scene/GameObject.h"

namespace Lumaris::Ironpact {

namespace {

// The unload of one scene's tutorials must not reach a registry another scene has since filled.
bool IsCurrent(const TutorialController* controller) {
    return TutorialController::Instance() == controller;
}

}  // namespace

void TutorialController::Initialise() {
    tutorialController = this;
    // Clears a skip set earlier, so SetTutorialSkipped has to come after this call to have an
    // effect.
    isTutorialSkipped = false;
    if (const Engine::ObjectTemplate* label = labelPrefab.Get()) {
        labelPool = std::make_unique<Pool>(label);
    }
    navigationArrowController.Initialise();
    if (tutorialCanvasController) {
        tutorialCanvasController->Initialise();
    }
}

void TutorialController::LateUpdate() {
    NavigationArrowController::LateUpdate();
}

void TutorialController::OnDestroy() {
    if (!IsCurrent(this)) {
        return;
    }
    if (labelPool) {
        PoolManager::DestroyPool(labelPool.get());
        labelPool.reset();
    }
    NavigationArrowController::Unload();
    // A tutorial may remove itself while it unloads: walk a copy.
    const std::vector<ITutorial*> tutorials = registeredTutorials;
    for (ITutorial* tutorial : tutorials) {
        tutorial->Unload();
    }
    registeredTutorials.clear();
    tutorialController = nullptr;
}

bool TutorialController::ActivateWeaponTutorial() {
    const TutorialController* controller = tutorialController.Get();
    return controller && controller->activateWeaponTutorial;
}

bool TutorialController::ActivateCharacterTutorial() {
    const TutorialController* controller = tutorialController.Get();
    return controller && controller->activateCharacterTutorial;
}

ITutorial* TutorialController::GetTutorial(TutorialID id) {
    const auto found = std::find_if(registeredTutorials.begin(), registeredTutorials.end(),
                                    [id](const ITutorial* tutorial) { return tutorial->TutorialID() == id; });
    if (found == registeredTutorials.end()) {
        return nullptr;
    }
    // Each lookup goes through activation again: an initialised tutorial is left alone, except
    // that with skipping on FinishTutorial is called every time.
    ActivateTutorial(*found);
    return *found;
}

void TutorialController::ActivateTutorial(ITutorial* tutorial) {
    if (!tutorial) {
        return;
    }
    // Initialise comes before FinishTutorial because a tutorial may fetch its save record there;
    // without the record it would have nowhere to mark itself finished.
    if (!tutorial->IsInitialised()) {
        tutorial->Initialise();
    }
    if (isTutorialSkipped) {
        tutorial->FinishTutorial();
    }
}

void TutorialController::RegisterTutorial(ITutorial* tutorial) {
    // Null and repeats are dropped. A tutorial listed twice would be unloaded twice, and one
    // RemoveTutorial call would leave the second entry behind.
    if (tutorial && std::find(registeredTutorials.begin(), registeredTutorials.end(), tutorial) ==
                        registeredTutorials.end()) {
        registeredTutorials.push_back(tutorial);
    }
}

void TutorialController::RemoveTutorial(ITutorial* tutorial) {
    const auto found = std::find(registeredTutorials.begin(), registeredTutorials.end(), tutorial);
    if (found != registeredTutorials.end()) {
        registeredTutorials.erase(found);
    }
}

TutorialLabelBehaviour* TutorialController::CreateTutorialLabel(const std::string& text,
                                                                Engine::Transform* parentTransform,
                                                                const Engine::Vector3& offset) {
    Engine::GameObject* object = labelPool ? labelPool->GetPooledObject() : nullptr;
    auto* label = object ? object->GetComponent<TutorialLabelBehaviour>() : nullptr;
    if (!label) {
        return nullptr;
    }
    // Placed right away, so the label doesn't first appear where its pooled object last stood. A
    // parent at (2, 0, 5) with offset (0, 3, 0) puts it at (2, 3, 5).
    if (parentTransform) {
        label->transform()->SetPosition(parentTransform->position() + offset);
    }
    label->Activate(text, parentTransform, offset);
    return label;
}

// Forgets the tutorials without calling Unload on them, unlike OnDestroy, and leaves the arrows
// and the current instance as they are.
void TutorialController::UnloadStatic() {
    registeredTutorials.clear();
    if (labelPool) {
        PoolManager::DestroyPool(labelPool.get());
        labelPool.reset();
    }
    isTutorialSkipped = false;
}

}  // namespace Lumaris::Ironpact
