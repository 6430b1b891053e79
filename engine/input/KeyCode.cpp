/*
 * Translates between SDL scancodes and KeyCode through two lookup arrays, one for each direction.
 * BuildTables fills both together on the first lookup, and they stay constant afterwards. Both
 * public functions check the range before indexing, so values outside the tables give None or
 * SDL_SCANCODE_UNKNOWN.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <utility>

namespace Engine {
namespace {

constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);

// Entries nobody adds stay zero, which is KeyCode::None in one table and SDL_SCANCODE_UNKNOWN in
// the other. None must therefore stay the first KeyCode.
struct KeyTables {
    std::array<KeyCode, SDL_NUM_SCANCODES> fromScancode{};
    std::array<SDL_Scancode, kKeyCount> toScancode{};

    // Writes both directions at once so they cannot disagree. Each scancode and each key should be
    // added once, as a second Add would overwrite one side only.
    void Add(SDL_Scancode scancode, KeyCode key) {
        fromScancode[scancode] = key;
        toScancode[static_cast<std::size_t>(key)] = scancode;
    }
    // Consecutive keys on both sides.
    void AddRun(SDL_Scancode firstScancode, KeyCode firstKey, int count) {
        for (int i = 0; i < count; ++i) {
            Add(static_cast<SDL_Scancode>(firstScancode + i),
                static_cast<KeyCode>(static_cast<int>(firstKey) + i));
        }
    }
};

KeyTables BuildTables() {
    KeyTables tables;
    // Runs depend on both enums listing the keys in the same order: step 3 of this one pairs
    // SDL_SCANCODE_D with KeyCode::D. Inserting a KeyCode inside a run would shift the keys after
    // it without a compile error.
    tables.AddRun(SDL_SCANCODE_A, KeyCode::A, 26);
    tables.AddRun(SDL_SCANCODE_1, KeyCode::Alpha1, 9);
    // Zero is added apart from the run because SDL puts it after 9, while KeyCode puts Alpha0
    // before Alpha1. The keypad digits are split for the same reason.
    tables.Add(SDL_SCANCODE_0, KeyCode::Alpha0);
    tables.AddRun(SDL_SCANCODE_F1, KeyCode::F1, 12);
    tables.AddRun(SDL_SCANCODE_KP_1, KeyCode::Keypad1, 9);
    const std::pair<SDL_Scancode, KeyCode> named[] = {
        {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
        {SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
        {SDL_SCANCODE_KP_PLUS, KeyCode::KeypadPlus},
        {SDL_SCANCODE_KP_MINUS, KeyCode::KeypadMinus},
        {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_RETURN, KeyCode::Return},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
        {SDL_SCANCODE_TAB, KeyCode::Tab},
        {SDL_SCANCODE_CAPSLOCK, KeyCode::CapsLock},
        {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
        {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
        {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
        {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
        {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
        {SDL_SCANCODE_RALT, KeyCode::RightAlt},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},
        {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
        {SDL_SCANCODE_INSERT, KeyCode::Insert},
        {SDL_SCANCODE_DELETE, KeyCode::Delete},
        {SDL_SCANCODE_HOME, KeyCode::Home},
        {SDL_SCANCODE_END, KeyCode::End},
        {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
        {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
        {SDL_SCANCODE_MINUS, KeyCode::Minus},
        {SDL_SCANCODE_EQUALS, KeyCode::Equals},
        {SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket},
        {SDL_SCANCODE_RIGHTBRACKET, KeyCode::RightBracket},
        {SDL_SCANCODE_BACKSLASH, KeyCode::Backslash},
        {SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
        {SDL_SCANCODE_APOSTROPHE, KeyCode::Quote},
        {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
        {SDL_SCANCODE_COMMA, KeyCode::Comma},
        {SDL_SCANCODE_PERIOD, KeyCode::Period},
        {SDL_SCANCODE_SLASH, KeyCode::Slash},
    };
    for (const auto& [scancode, key] : named) {
        tables.Add(scancode, key);
    }
    return tables;
}

// Built on first use, so lookups made during static initialization elsewhere find filled tables
// too.
const KeyTables& Tables() {
    static const KeyTables tables = BuildTables();
    return tables;
}

}  // namespace

KeyCode KeyCodeFromScancode(SDL_Scancode scancode) {
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) {
        return KeyCode::None;
    }
    return Tables().fromScancode[scancode];
}

SDL_Scancode ScancodeFromKeyCode(KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    // One comparison covers both ends, since a negative value turns into a huge index. None and
    // Count both give SDL_SCANCODE_UNKNOWN.
    return index < kKeyCount ? Tables().toScancode[index] : SDL_SCANCODE_UNKNOWN;
}

}  // namespace Engine
