/*
 * Turns the text of an input script into a list of checked steps, or into one error message and no
 * steps. Load reads the file and hands its text to Parse, which trims each line, skips blanks and
 * comments and passes the rest to ParseLine. That looks the first word up in a table of step
 * forms, which decides what arguments must follow. Key and pad names are resolved through SDL
 * while parsing, so the player can resolve them again later without handling failure.
 */
#include "app/InputScript.h"

#include <SDL.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace Lumaris::Ironpact {
namespace {

// Describes what may follow a step's first word. ParseLine is driven by the two flags, so a new
// step kind needs a table row here and a case in the player's RunStep.
struct StepForm {
    InputStep::Kind kind;
    bool takesName;
    bool takesSeconds;
    const char* usage;
};

const std::map<std::string, StepForm>& StepForms() {
    static const std::map<std::string, StepForm> forms = {
        {"wait", {InputStep::Kind::Wait, false, true, "wait SECONDS"}},
        {"wait-page", {InputStep::Kind::WaitPage, true, true, "wait-page CLASS TIMEOUT"}},
        {"wait-object", {InputStep::Kind::WaitObject, true, true, "wait-object NAME TIMEOUT"}},
        {"wait-gone", {InputStep::Kind::WaitGone, true, true, "wait-gone NAME TIMEOUT"}},
        {"tap", {InputStep::Kind::Tap, true, false, "tap NAME"}},
        {"key", {InputStep::Kind::Key, true, true, "key KEY SECONDS"}},
        {"pad", {InputStep::Kind::Pad, true, false, "pad BUTTON"}},
        {"shot", {InputStep::Kind::Shot, true, false, "shot FILE"}},
        {"quit", {InputStep::Kind::Quit, false, false, "quit"}},
    };
    return forms;
}

// The whole word must be a number: "1.5s" fails because parsing stops at the "s". The finite check
// turns away "inf" and "nan", which from_chars accepts. Zero is allowed, negative times are not.
bool ParseSeconds(const std::string& word, float& seconds) {
    const auto result = std::from_chars(word.data(), word.data() + word.size(), seconds);
    return result.ec == std::errc() && result.ptr == word.data() + word.size() && std::isfinite(seconds) &&
           seconds >= 0.0f;
}

// Names the engine and SDL both know, checked here so a typo stops the run before it starts.
std::string CheckName(InputStep::Kind kind, const std::string& name) {
    if (kind == InputStep::Kind::Key && InputScript::KeyNamed(name) == Engine::KeyCode::None) {
        return "unknown key '" + name + "'";
    }
    if (kind == InputStep::Kind::Pad && !InputScript::PadButtonNamed(name)) {
        return "unknown pad button '" + name + "'";
    }
    // An empty string means no error. Page classes, object names and file names pass unchecked,
    // since they can be judged only while the game runs.
    return "";
}

std::string ParseLine(const std::string& line, InputStep& step) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    const auto form = StepForms().find(command);
    if (form == StepForms().end()) {
        return "unknown step '" + command + "'";
    }
    step.kind = form->second.kind;
    step.text = line;
    std::vector<std::string> arguments;
    for (std::string word; words >> word;) {
        arguments.push_back(word);
    }
    // A name may hold spaces ("Play Button", "Left Shift"): it is every word before the seconds.
    if (form->second.takesSeconds) {
        // The seconds are taken from the end, so "wait-object Play Button 5" gives 5 seconds and
        // leaves "Play" and "Button" for the name.
        if (arguments.empty() || !ParseSeconds(arguments.back(), step.seconds)) {
            return "expected '" + std::string(form->second.usage) + "'";
        }
        arguments.pop_back();
    }
    // One comparison catches both mistakes: "tap" needs a name and has none (true == true), while
    // "quit now" takes none and has a word left over (false == false).
    if (form->second.takesName == arguments.empty()) {
        return "expected '" + std::string(form->second.usage) + "'";
    }
    for (const std::string& word : arguments) {
        step.name += (step.name.empty() ? "" : " ") + word;
    }
    return CheckName(step.kind, step.name);
}

// Carriage returns are cut too, so files with Windows line ends parse alike.
std::string Trimmed(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

Engine::KeyCode InputScript::KeyNamed(const std::string& name) {
    return Engine::KeyCodeFromScancode(SDL_GetScancodeFromName(name.c_str()));
}

std::optional<Engine::GamepadButton> InputScript::PadButtonNamed(const std::string& name) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    // The engine's pad buttons follow SDL's numbering up to the d-pad.
    if (button == SDL_CONTROLLER_BUTTON_INVALID || button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
        return std::nullopt;
    }
    return static_cast<Engine::GamepadButton>(button);
}

InputScript::Result InputScript::Parse(const std::string& text) {
    Result result;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Skipped lines are counted as well, so the number in an error matches the line in a text
        // editor.
        ++number;
        line = Trimmed(line);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        InputStep step;
        if (const std::string error = ParseLine(line, step); !error.empty()) {
            result.error = "line " + std::to_string(number) + ": " + error;
            // Steps read before the bad line are dropped, so a failed result can't be played in
            // part.
            result.steps.clear();
            return result;
        }
        result.steps.push_back(std::move(step));
    }
    return result;
}

InputScript::Result InputScript::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return Result{{}, "cannot read '" + path + "'"};
    }
    std::ostringstream text;
    text << file.rdbuf();
    Result result = Parse(text.str());
    if (!result.ok()) {
        result.error = "'" + path + "' " + result.error;
    }
    return result;
}

}  // namespace Lumaris::Ironpact
