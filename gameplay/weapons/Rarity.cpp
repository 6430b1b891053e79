/*
 * Turns a rarity into its enumerator's spelling and tells whether a raw number is a rarity at all.
 */
#include "gameplay/weapons/Rarity.h"

namespace Lumaris::Ironpact {

std::string RarityName(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common:
            return "Common";
        case Rarity::Uncomon:
            return "Uncomon";
        case Rarity::Rare:
            return "Rare";
        case Rarity::Epic:
            return "Epic";
        case Rarity::Legendary:
            return "Legendary";
        case Rarity::SuperRare:
            return "SuperRare";
        case Rarity::SuperEpic:
            return "SuperEpic";
        case Rarity::SuperLegendary:
            return "SuperLegendary";
    }
    return std::to_string(static_cast<int>(rarity));
}

// A plain range test works because the values run from 0 to 7 without gaps; a rarity added after
// SuperLegendary needs the upper bound moved.
bool IsRarity(int value) {
    return value >= static_cast<int>(Rarity::Common) && value <= static_cast<int>(Rarity::SuperLegendary);
}

}  // namespace Lumaris::Ironpact
