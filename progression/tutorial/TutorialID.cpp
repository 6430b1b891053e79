/*
 * Turns a tutorial identifier into the text its save key is built from; a value outside the enum,
 * say 7, matches no case and comes back as "7".
 */
#include "progression/tutorial/TutorialID.h"

namespace Lumaris::Ironpact {

std::string ToString(TutorialID id) {
    switch (id) {
        case TutorialID::None:
            return "None";
        case TutorialID::FirstLevel:
            return "FirstLevel";
        case TutorialID::CharacterUpgrade:
            return "CharacterUpgrade";
        case TutorialID::WeaponUpgrade:
            return "WeaponUpgrade";
    }
    return std::to_string(static_cast<int>(id));
}

}  // namespace Lumaris::Ironpact
