#pragma once

#include "progression/tutorial/TutorialID.h"

namespace Lumaris::Ironpact {

// A guided tutorial that runs once per player; its progress lives in its save record.
class ITutorial {
public:
    static constexpr const char* SAVE_IDENTIFIER = "TUTORIAL:{0}";

    virtual ~ITutorial() = default;

    virtual Ironpact::TutorialID TutorialID() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsFinished() const = 0;
    virtual bool IsInitialised() const = 0;
    virtual int Progress() const = 0;

    virtual void Initialise() = 0;
    virtual void StartTutorial() = 0;
    virtual void FinishTutorial() = 0;
    virtual void Unload() = 0;
};

}  // namespace Lumaris::Ironpact
