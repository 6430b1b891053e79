/*
 * Bit flags naming groups of UI buttons, with the operators needed to combine and test them. Each
 * named group has its own bit, so one value can hold several: MainMenu | Game is 2 + 16 = 18, and
 * HasAnyTag(18, Game) finds bit 16. A new group needs the next free power of two and an entry in
 * the flags list below.
 */
#pragma once

#include <type_traits>

#include "engine/reflect/EnumValues.h"

namespace Lumaris {

// The groups of gamepad-pressable buttons; a button answers only while one of its groups is active.
enum class UIGamepadButtonTag {
    None = 0,
    Settings = 1,
    MainMenu = 2,
    Weapons = 4,
    Characters = 8,
    Game = 16,
    Pause = 32,
    Complete = 64,
    CharacterSuggestion = 128,
    GameOver = 256,
};
IRONPACT_ENUM_FLAGS(UIGamepadButtonTag, None, Settings, MainMenu, Weapons, Characters, Game, Pause, Complete,
                    CharacterSuggestion, GameOver)

constexpr UIGamepadButtonTag operator|(UIGamepadButtonTag a, UIGamepadButtonTag b) {
    using Bits = std::underlying_type_t<UIGamepadButtonTag>;
    return static_cast<UIGamepadButtonTag>(static_cast<Bits>(a) | static_cast<Bits>(b));
}
constexpr UIGamepadButtonTag operator&(UIGamepadButtonTag a, UIGamepadButtonTag b) {
    using Bits = std::underlying_type_t<UIGamepadButtonTag>;
    return static_cast<UIGamepadButtonTag>(static_cast<Bits>(a) & static_cast<Bits>(b));
}
// Sets the unnamed bits too, so use the result as a mask with &.
constexpr UIGamepadButtonTag operator~(UIGamepadButtonTag a) {
    using Bits = std::underlying_type_t<UIGamepadButtonTag>;
    return static_cast<UIGamepadButtonTag>(~static_cast<Bits>(a));
}
// None on either side gives false.
constexpr bool HasAnyTag(UIGamepadButtonTag tags, UIGamepadButtonTag of) {
    return (tags & of) != UIGamepadButtonTag::None;
}

}  // namespace Lumaris
