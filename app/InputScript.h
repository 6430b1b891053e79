#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace Lumaris::Ironpact {

// One step of a scripted input file, as written on its line.
struct InputStep {
    enum class Kind { Wait, WaitPage, WaitObject, WaitGone, Tap, Key, Pad, Shot, Quit };

    Kind kind = Kind::Wait;
    std::string text;      // the line as written, for the log
    std::string name;      // page class, object name, key name, pad button or file
    float seconds = 0.0f;  // wait time, page or object time-out or key hold time
};

// The steps of an --input file: one per line, blank lines and lines starting with '#' skipped. Names
// may hold spaces; runs of spaces between words count as one.
class InputScript {
public:
    struct Result {
        std::vector<InputStep> steps;
        std::string error;  // "line N: ..." for the first bad line
        bool ok() const { return error.empty(); }
    };

    static Result Parse(const std::string& text);
    static Result Load(const std::string& path);

    // SDL's key names ("Space", "W", "Escape"); None for a name it does not know.
    static Engine::KeyCode KeyNamed(const std::string& name);
    // SDL's pad button names ("a", "start", "dpup").
    static std::optional<Engine::GamepadButton> PadButtonNamed(const std::string& name);
};

}  // namespace Lumaris::Ironpact
