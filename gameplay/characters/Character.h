#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Json.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteJson.h"
#include "gameplay/characters/CharacterSave.h"
#include "gameplay/characters/CharacterStageData.h"
#include "gameplay/characters/CharacterType.h"
#include "gameplay/characters/CharacterUpgrade.h"

namespace Lumaris::Ironpact {

// One playable character: unlocked by an experience level, upgraded in order, and shown in the stage
// that its latest stage-changing upgrade picked. Its upgrade level is saved under "Character" + the type's
// name ("CharacterCharacter_01").
class Character {
public:
    static constexpr const char* SAVE_NAME_PREFIX = "Character";

    CharacterType type = CharacterType::Character_01;
    std::string name;
    int requiredLevel = 1;
    std::shared_ptr<Engine::Sprite> lockedSprite;
    std::vector<CharacterStageData> stages;
    std::vector<CharacterUpgrade> upgrades;

    CharacterType Type() const { return type; }
    const std::string& Name() const { return name; }
    int RequiredLevel() const { return requiredLevel; }
    const std::shared_ptr<Engine::Sprite>& LockedSprite() const { return lockedSprite; }
    const std::vector<CharacterStageData>& Stages() const { return stages; }
    const std::vector<CharacterUpgrade>& Upgrades() const { return upgrades; }
    CharacterSave* Save() const { return save.get(); }

    // Fetches the save. A saved level outside the upgrade list (an edited or outdated save) is brought
    // into [0, last], so every lookup below stays inside the lists.
    void Initialise();

    const CharacterUpgrade* GetCurrentUpgrade() const;
    int GetCurrentUpgradeIndex() const { return save->upgradeLevel; }
    // Null at the last upgrade.
    const CharacterUpgrade* GetNextUpgrade() const;
    bool IsMaxUpgrade() const;
    // The stage of the latest upgrade up to the current one that changes the stage; the first stage when
    // none does.
    const CharacterStageData* GetCurrentStage() const;
    // The index of that upgrade (not its stage index); 0 when none changes the stage.
    int GetCurrentStageIndex() const;
    // One upgrade further and the upgraded event; nothing at the last upgrade. The caller pays.
    void UpgradeCharacter();

    bool IsSelected() const;
    bool IsUnlocked() const;
    std::string SaveName() const { return SAVE_NAME_PREFIX + CharacterTypeName(type); }

private:
    bool IsUpgradeIndex(int index) const { return index >= 0 && index < static_cast<int>(upgrades.size()); }
    // The upgrade changing the stage at or below the current level, or -1.
    int LatestStageChange() const;

    // Until Initialise, a character reads upgrade 0 rather than crash.
    std::shared_ptr<CharacterSave> save = std::make_shared<CharacterSave>();
};
IRONPACT_REFLECT(Character, type, name, requiredLevel, lockedSprite, stages, upgrades)

}  // namespace Lumaris::Ironpact

namespace Engine {

// A character is read strictly and must be playable: a known type, at least one stage and one upgrade,
// and every stage change pointing at one of its stages.
template <>
struct JsonTraits<Lumaris::Ironpact::Character> {
    static void Write(JsonWriter& writer, const Lumaris::Ironpact::Character& character);
    static void Read(const JsonReader& reader, Lumaris::Ironpact::Character& character);
};

}  // namespace Engine
