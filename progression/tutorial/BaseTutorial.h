#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "progression/tutorial/ITutorial.h"

namespace Lumaris::Ironpact {

// A tutorial that lives on a scene object: listed with the tutorial controller while it is enabled.
class BaseTutorial : public Engine::Behaviour, public ITutorial {
public:
    Ironpact::TutorialID tutorialId = Ironpact::TutorialID::None;

    Ironpact::TutorialID TutorialID() const override { return tutorialId; }
    bool IsInitialised() const override { return isInitialised; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool isInitialised = false;
};
IRONPACT_REFLECT(BaseTutorial, tutorialId)

}  // namespace Lumaris::Ironpact
