/*
 * Checks the script parser from both sides: a good script must come back as the right list of
 * steps, and a bad line must give an exact error and no steps at all. Key and pad button names are
 * tested on their own, as is loading from a path that can't be read.
 */
#include <gtest/gtest.h>

#include "app/InputScript.h"

namespace Lumaris::Ironpact {
namespace {

using Kind = InputStep::Kind;

TEST(InputScriptTest, ReadsEveryStepWithItsNameAndSeconds) {
    // The text also carries things that must vanish: a comment, an empty line, spaces around a
    // step and a carriage return before the newline. Eleven lines give nine steps.
    const auto result = InputScript::Parse(
        "# menu first\n"
        "wait-page UIMainMenu 20\n"
        "wait-object BossSniper 90\n"
        "wait-gone Tutorial Label 12.5\n"
        "\n"
        "  tap Play Button  \r\n"
        "wait 0.5\n"
        "key Left Shift 1.25\n"
        "pad start\n"
        "shot /tmp/menu.png\n"
        "quit\n");
    ASSERT_TRUE(result.ok()) << result.error;
    struct Expected {
        Kind kind;
        std::string name;
        float seconds;
        std::string text;
    };
    // A name may contain spaces, so the last word is the number and the rest is the name:
    // 'wait-gone Tutorial Label 12.5' gives 'Tutorial Label' and 12.5. Steps without a number
    // expect 0 seconds.
    const Expected expected[] = {
        {Kind::WaitPage, "UIMainMenu", 20.0f, "wait-page UIMainMenu 20"},
        {Kind::WaitObject, "BossSniper", 90.0f, "wait-object BossSniper 90"},
        {Kind::WaitGone, "Tutorial Label", 12.5f, "wait-gone Tutorial Label 12.5"},
        {Kind::Tap, "Play Button", 0.0f, "tap Play Button"},
        {Kind::Wait, "", 0.5f, "wait 0.5"},
        {Kind::Key, "Left Shift", 1.25f, "key Left Shift 1.25"},
        {Kind::Pad, "start", 0.0f, "pad start"},
        {Kind::Shot, "/tmp/menu.png", 0.0f, "shot /tmp/menu.png"},
        {Kind::Quit, "", 0.0f, "quit"},
    };
    // Asserted rather than expected, since the loop indexes both lists by the same i.
    ASSERT_EQ(result.steps.size(), std::size(expected));
    for (std::size_t i = 0; i < result.steps.size(); ++i) {
        EXPECT_EQ(result.steps[i].kind, expected[i].kind) << i;
        EXPECT_EQ(result.steps[i].name, expected[i].name) << i;
        EXPECT_FLOAT_EQ(result.steps[i].seconds, expected[i].seconds) << i;
        EXPECT_EQ(result.steps[i].text, expected[i].text) << i;
    }
}

TEST(InputScriptTest, NamesKeysAndPadButtonsAsTheEngineDoes) {
    EXPECT_EQ(InputScript::KeyNamed("Space"), Engine::KeyCode::Space);
    EXPECT_EQ(InputScript::KeyNamed("W"), Engine::KeyCode::W);
    EXPECT_EQ(InputScript::KeyNamed("Escape"), Engine::KeyCode::Escape);
    EXPECT_EQ(InputScript::PadButtonNamed("a"), Engine::GamepadButton::A);
    EXPECT_EQ(InputScript::PadButtonNamed("dpright"), Engine::GamepadButton::DPadRight);
    EXPECT_EQ(InputScript::PadButtonNamed("touchpad"), std::nullopt) << "the engine has no such button";
}

TEST(InputScriptTest, ABadLineIsNamedAndNoStepIsKept) {
    struct Case {
        std::string text;
        std::string error;
    };
    // 'wait nan' is here because standard float parsing accepts nan as a number. 'wait-page 5' has
    // one word, which can't be both class and timeout. In the two-line case the valid quit is
    // dropped too, and the error counts lines from 1.
    const Case cases[] = {
        {"fly away", "line 1: unknown step 'fly'"},
        {"wait", "line 1: expected 'wait SECONDS'"},
        {"wait soon", "line 1: expected 'wait SECONDS'"},
        {"wait -1", "line 1: expected 'wait SECONDS'"},
        {"wait nan", "line 1: expected 'wait SECONDS'"},
        {"quit\nwait 1 2", "line 2: expected 'wait SECONDS'"},
        {"wait-page 5", "line 1: expected 'wait-page CLASS TIMEOUT'"},
        {"wait-object Boss", "line 1: expected 'wait-object NAME TIMEOUT'"},
        {"wait-gone Label", "line 1: expected 'wait-gone NAME TIMEOUT'"},
        {"tap", "line 1: expected 'tap NAME'"},
        {"quit now", "line 1: expected 'quit'"},
        {"key Nokey 1", "line 1: unknown key 'Nokey'"},
        {"pad jump", "line 1: unknown pad button 'jump'"},
        {"shot", "line 1: expected 'shot FILE'"},
    };
    for (const Case& c : cases) {
        const auto result = InputScript::Parse(c.text);
        EXPECT_EQ(result.error, c.error) << c.text;
        EXPECT_TRUE(result.steps.empty()) << c.text;
    }
    // Only a part of the message is compared, so the rest of the wording is free to change.
    EXPECT_NE(InputScript::Load("/nonexistent/script.txt").error.find("cannot read"), std::string::npos);
}

}  // namespace
}  // namespace Lumaris::Ironpact
