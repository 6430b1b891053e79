/*
 * Names the falling styles by which a throw picks its animation; ToString gives "Default" for
 * everything except `Coin`.
 */
#pragma once

#include <string>

#include "engine/reflect/EnumValues.h"

namespace Lumaris::LevelSystem {

enum class DropFallingStyle { Default = 0, Coin = 1 };
IRONPACT_ENUM(DropFallingStyle, Default, Coin)

inline std::string ToString(DropFallingStyle style) {
    return style == DropFallingStyle::Coin ? "Coin" : "Default";
}

}  // namespace Lumaris::LevelSystem
