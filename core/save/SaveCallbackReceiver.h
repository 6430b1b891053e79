#pragma once

#include "engine/scene/Behaviour.h"

namespace Lumaris {

// Lives on the hidden object "[SAVE CALLBACK RECIEVER]", kept across scene loads: runs the auto-save
// routine and saves when the application loses focus or quits.
class SaveCallbackReceiver : public Engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "[SAVE CALLBACK RECIEVER]";

    // Saves (unforced) every `delay` seconds of scaled time, the first time one delay from now.
    void StartAutoSave(float delay);

    void OnApplicationFocus(bool hasFocus) override;
    // A window can close without losing focus first, so quitting saves too, and waits for the write.
    void OnApplicationQuit() override;

private:
    Engine::Routine AutoSave(float delay);
};

}  // namespace Lumaris
