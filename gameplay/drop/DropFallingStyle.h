#pragma once

#include <string>

namespace Lumaris::LevelSystem {

enum class DropFallingStyle { Default = 0, Coin = 1 };

inline std::string ToString(DropFallingStyle style) {
    return style == DropFallingStyle::Coin ? "Coin" : "Default";
}

}  // namespace Lumaris::LevelSystem
