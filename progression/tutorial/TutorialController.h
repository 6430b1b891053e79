/*
 * Declares a scene component whose reflected fields configure a set of static services. The
 * instance brings the prefabs, the canvas and the two switches, while the static members can be
 * reached without one and keep their contents until OnDestroy, UnloadStatic or the next Initialise
 * changes them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/pool/Pool.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "progression/tutorial/ITutorial.h"
#include "progression/tutorial/NavigationArrowController.h"
#include "progression/tutorial/TutorialCanvasController.h"
#include "progression/tutorial/TutorialLabelBehaviour.h"

namespace Lumaris::Ironpact {

// The registry of the game's tutorials and the tools they share: the highlight canvas, world labels
// and the navigation arrows.
class TutorialController : public Engine::Behaviour {
public:
    // May be null; Initialise then leaves the highlight canvas out.
    Engine::Ref<TutorialCanvasController> tutorialCanvasController;
    // Held by value for the sake of its prefab reference; its arrow list and pool are static.
    NavigationArrowController navigationArrowController;
    Engine::RecordRef<Engine::ObjectTemplate> labelPrefab;
    // The default of true counts only while a controller is live: ActivateWeaponTutorial() answers
    // false without one, and the character switch works the same way.
    bool activateWeaponTutorial = true;
    bool activateCharacterTutorial = true;

    void Initialise();
    void LateUpdate() override;
    void OnDestroy() override;

    static TutorialController* Instance() { return tutorialController.Get(); }
    static bool ActivateWeaponTutorial();
    static bool ActivateCharacterTutorial();

    // The first registered tutorial with that identifier, initialised (and finished when tutorials
    // are skipped); null when none has it.
    static ITutorial* GetTutorial(TutorialID id);
    static void ActivateTutorial(ITutorial* tutorial);
    static void RegisterTutorial(ITutorial* tutorial);
    static void RemoveTutorial(ITutorial* tutorial);
    // Null when there is no label pool or the pooled object carries no label component. With a
    // null parent the label isn't moved and stays where the pooled object stands.
    static TutorialLabelBehaviour* CreateTutorialLabel(const std::string& text,
                                                       Engine::Transform* parentTransform,
                                                       const Engine::Vector3& offset);
    static void UnloadStatic();

    static const std::vector<ITutorial*>& RegisteredTutorials() { return registeredTutorials; }
    static bool IsTutorialSkipped() { return isTutorialSkipped; }
    // Only stores the flag; it is acted on at the next activation, so a running tutorial isn't
    // finished by this call.
    static void SetTutorialSkipped(bool skipped) { isTutorialSkipped = skipped; }

private:
    static inline Engine::Ref<TutorialController> tutorialController;
    // In registration order, which decides the match when two tutorials share an identifier.
    static inline std::vector<ITutorial*> registeredTutorials;
    static inline std::unique_ptr<Pool> labelPool;
    static inline bool isTutorialSkipped = false;
};
IRONPACT_REFLECT(TutorialController, tutorialCanvasController, navigationArrowController, labelPrefab,
                 activateWeaponTutorial, activateCharacterTutorial)

}  // namespace Lumaris::Ironpact
