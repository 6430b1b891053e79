/*
 * Derives a character's progress from one saved number, the upgrade level, which is an index into
 * its upgrades. Initialise() loads that number and brings it into range, and the getters then look
 * up the current upgrade, the next one and the stage they lead to. Selection and unlocking are
 * answered by CharactersController. The JSON reader at the end checks the lists and indexes that
 * these look-ups depend on.
 */
#include "gameplay/characters/Character.h"

#include <algorithm>

#include "core/save/SaveController.h"
#include "engine/platform/Debug.h"
#include "gameplay/characters/CharactersController.h"
#include "progression/upgrades/RecordCheck.h"

namespace Lumaris::Ironpact {

void Character::Initialise() {
    // When nothing is fetched, the save object already held stays in use.
    if (auto fetched = SaveController::GetSaveObject<CharacterSave>(SaveName())) {
        save = std::move(fetched);
    }
    if (!IsUpgradeIndex(save->upgradeLevel)) {
        // The lower bound of 0 matters for an empty list, where size - 1 would give std::clamp an
        // upper limit below its lower one. With three upgrades, a saved level of 7 becomes 2 and
        // -1 becomes 0.
        const int last = std::max(static_cast<int>(upgrades.size()) - 1, 0);
        Engine::Debug::Log("[Characters]: Upgrade level " + std::to_string(save->upgradeLevel) + " of " +
                           CharacterTypeName(type) + " is out of range!");
        save->upgradeLevel = std::clamp(save->upgradeLevel, 0, last);
    }
}

const CharacterUpgrade* Character::GetCurrentUpgrade() const {
    const int level = GetCurrentUpgradeIndex();
    return IsUpgradeIndex(level) ? &upgrades[static_cast<std::size_t>(level)] : nullptr;
}

const CharacterUpgrade* Character::GetNextUpgrade() const {
    const int next = GetCurrentUpgradeIndex() + 1;
    return IsUpgradeIndex(next) ? &upgrades[static_cast<std::size_t>(next)] : nullptr;
}

bool Character::IsMaxUpgrade() const {
    return !IsUpgradeIndex(GetCurrentUpgradeIndex() + 1);
}

int Character::LatestStageChange() const {
    // Walks back from the current level to the nearest upgrade that changes the stage. If upgrades
    // 0 and 3 do so, level 4 gives 3 and level 2 gives 0; -1 means none was found.
    const int top = std::min(GetCurrentUpgradeIndex(), static_cast<int>(upgrades.size()) - 1);
    for (int i = top; i >= 0; --i) {
        if (upgrades[static_cast<std::size_t>(i)].ChangeStage()) {
            return i;
        }
    }
    return -1;
}

const CharacterStageData* Character::GetCurrentStage() const {
    const int change = LatestStageChange();
    // Before any stage change the first stage applies.
    const int stage = change < 0 ? 0 : upgrades[static_cast<std::size_t>(change)].StageIndex();
    return stage >= 0 && stage < static_cast<int>(stages.size()) ? &stages[static_cast<std::size_t>(stage)]
                                                                 : nullptr;
}

int Character::GetCurrentStageIndex() const {
    // A position in upgrades, not in stages: a change made by upgrade 3 returns 3, whatever stage
    // it selects. No change at all also gives 0.
    return std::max(LatestStageChange(), 0);
}

void Character::UpgradeCharacter() {
    if (!IsUpgradeIndex(GetCurrentUpgradeIndex() + 1)) {
        return;
    }
    save->upgradeLevel += 1;
    // Called after the level is raised, so the controller already sees the new upgrade as the
    // current one.
    CharactersController::OnCharacterUpgraded(this);
}

bool Character::IsSelected() const {
    const Character* selected = CharactersController::SelectedCharacter();
    return selected && selected->Type() == type;
}

bool Character::IsUnlocked() const {
    return requiredLevel <= CharactersController::CurrentExperienceLevel();
}

}  // namespace Lumaris::Ironpact

namespace Engine {

using Lumaris::RecordCheck;
using Lumaris::Ironpact::Character;

void JsonTraits<Character>::Write(JsonWriter& writer, const Character& character) {
    writer.BeginObject();
    WriteFields(writer, character);
    writer.EndObject();
}

void JsonTraits<Character>::Read(const JsonReader& reader, Character& character) {
    ReadFields(reader, character);
    if (!Lumaris::Ironpact::IsCharacterType(static_cast<int>(character.type))) {
        RecordCheck::FailAt(reader, "type", "expected a character type from 0 to 5");
    }
    if (character.stages.empty()) {
        RecordCheck::FailAt(reader, "stages", "a character needs at least one stage");
    }
    if (character.upgrades.empty()) {
        RecordCheck::FailAt(reader, "upgrades", "a character needs at least one upgrade (its base)");
    }
    // Readers for the list and its entries are built so that a failure is reported against the
    // entry concerned.
    const JsonReader upgrades = reader.Member("upgrades", *reader.Find("upgrades"));
    for (std::size_t i = 0; i < character.upgrades.size(); ++i) {
        const Lumaris::Ironpact::CharacterUpgrade& upgrade = character.upgrades[i];
        const JsonReader entry = upgrades.Element(i);
        if (upgrade.currencyType != Lumaris::CurrencyType::Coins) {
            RecordCheck::FailAt(entry, "currencyType", "unknown currency");
        }
        if (upgrade.price < 0) {
            RecordCheck::FailAt(entry, "price", "expected a price of 0 or more");
        }
        // The index is checked only where changeStage is set, as it is not used otherwise. With
        // two stages, 0 and 1 pass and 2 fails.
        if (upgrade.changeStage &&
            (upgrade.stageIndex < 0 || upgrade.stageIndex >= static_cast<int>(character.stages.size()))) {
            RecordCheck::FailAt(
                entry, "stageIndex",
                "expected the index of one of the " + std::to_string(character.stages.size()) + " stages");
        }
    }
}

}  // namespace Engine
