#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "gameplay/weapons/Rarity.h"

namespace Lumaris::Ironpact {

// How a rarity is shown: its name and the colours of its cards and labels.
class RarityData {
public:
    Ironpact::Rarity rarity = Ironpact::Rarity::Common;
    std::string name;
    Engine::Color mainColor = Engine::Color::white;
    Engine::Color textColor = Engine::Color::white;

    Ironpact::Rarity GetRarity() const { return rarity; }
    const std::string& Name() const { return name; }
    const Engine::Color& MainColor() const { return mainColor; }
    const Engine::Color& TextColor() const { return textColor; }
};
IRONPACT_REFLECT(RarityData, rarity, name, mainColor, textColor)

}  // namespace Lumaris::Ironpact
