#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "app/InputScript.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/math/Types.h"
#include "engine/scene/Behaviour.h"
#include "presentation/ui/UIPage.h"

namespace Lumaris::Ironpact {

// Plays the steps of an --input script one after another through the virtual keyboard, pointer and pad,
// on unscaled time so a paused game still moves on. Kept across scene loads. Each step is logged as
// "[Input] " + the step; a wait that runs out logs "[Input] timeout: " + the step and ends the run with
// exit code 3.
class InputScriptPlayer : public Engine::Behaviour {
public:
    static constexpr int TIMEOUT_EXIT_CODE = 3;

    // Starts the script on an object of its own that outlives scene loads.
    static void Start(std::vector<InputStep> steps);

    void Update() override;
    void OnDestroy() override;

private:
    void SubscribeToPages();
    void OnPageOpened(UIPage* page, std::type_index type);
    void OnPageClosed(UIPage* page, std::type_index type);
    bool IsPageOpen(const std::string& className) const;

    void BeginStep();
    // True once the current step is over.
    bool RunStep();
    bool Tap(const std::string& objectName);
    void PressPad(Engine::GamepadButton button);
    void ReleasePad();
    void TimeOut();
    // Ends the run with the time-out exit code after logging "[Input] " + what went wrong.
    void EndWithFailure(const std::string& what);

    std::vector<InputStep> steps;
    std::size_t current = 0;
    bool started = false;
    float elapsed = 0.0f;
    Engine::Vector2 tapPoint{0.0f};
    bool pointerHeld = false;
    bool padHeld = false;
    Engine::GamepadButton padButton = Engine::GamepadButton::A;
    std::unique_ptr<Engine::VirtualGamepad> gamepad;
    std::set<std::uint32_t> openPages;
};

}  // namespace Lumaris::Ironpact
