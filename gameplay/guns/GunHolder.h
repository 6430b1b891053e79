#pragma once

#include <vector>

#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "gameplay/characters/CharacterType.h"

namespace Lumaris::Ironpact {

// Where the hands hold a gun: points on the gun, with other points for the characters whose hands
// need them.
class GunHolder {
public:
    class HolderData {
    public:
        Engine::Ref<Engine::Transform> LeftHandHolder;
        Engine::Ref<Engine::Transform> RightHandHolder;
    };

    class CharacterHolderData : public HolderData {
    public:
        Ironpact::CharacterType characterType = Ironpact::CharacterType::Character_01;

        Ironpact::CharacterType CharacterType() const { return characterType; }
    };

    HolderData defaultHolderData;
    std::vector<CharacterHolderData> holderDataOverrides;

    const HolderData& DefaultHolderData() const { return defaultHolderData; }
    // The first override for the character; the default when none matches.
    const HolderData& GetHolderData(Ironpact::CharacterType characterType) const;
};
IRONPACT_REFLECT(GunHolder::HolderData, LeftHandHolder, RightHandHolder)
IRONPACT_REFLECT_DERIVED(GunHolder::CharacterHolderData, GunHolder::HolderData, characterType)
IRONPACT_REFLECT(GunHolder, defaultHolderData, holderDataOverrides)

}  // namespace Lumaris::Ironpact
