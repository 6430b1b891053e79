/*
 * Turns the gap between the power a level asks for and the power the player has into a difficulty,
 * and looks up the preset for it. The results are static, so they can be read without a
 * controller, while the presets, the switches and the developer text belong to the current
 * instance. Initialise subscribes to character and weapon events; each one leads to
 * UpdateDifficulty, which asks the level source for the level, recomputes everything and refreshes
 * the text.
 */
#include "gameplay/balance/BalanceController.h"

#include <cctype>
#include <cmath>

#include "core/extensions/CoreExtensions.h"
#include "engine/platform/Debug.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/characters/CharactersController.h"
#include "gameplay/weapons/WeaponsController.h"
#include "presentation/ui/UIController.h"

namespace Lumaris::Ironpact {

BalanceController* BalanceController::instance = nullptr;
Difficulty BalanceController::currentDifficulty = Difficulty::Default;
int BalanceController::powerRequirement = 1;
int BalanceController::upgradesDifference = 0;
std::function<std::optional<BalanceController::ActiveLevel>()> BalanceController::activeLevelSource;

namespace {

std::string LowerCase(std::string text) {
    for (char& letter : text) {
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF, which a plain char can hold.
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return text;
}

// The gap is in rounded upgrade steps, not raw power. Zero and negative gaps, where the player
// meets or exceeds the requirement, are Easy as well; 3 to 6 is Normal, 7 to 12 Medium, and 13 or
// more Hard.
Difficulty DifficultyOfGap(int difference) {
    if (difference <= 2) {
        return Difficulty::Easy;
    }
    if (difference <= 6) {
        return Difficulty::Normal;
    }
    return difference <= 12 ? Difficulty::Medium : Difficulty::Hard;
}

}  // namespace

void BalanceController::Initialise() {
    instance = this;
    CharactersController::OnCharacterUpgradedEvent.Add(this,
                                                       &BalanceController::OnCharacterSelectedOrUpgraded);
    CharactersController::OnCharacterSelectedEvent.Add(this,
                                                       &BalanceController::OnCharacterSelectedOrUpgraded);
    WeaponsController::OnWeaponUpgraded.Add(this, &BalanceController::OnWeaponChanged);
    WeaponsController::OnNewWeaponSelected.Add(this, &BalanceController::OnWeaponChanged);
    if (showDevText) {
        CreateDevText();
    }
}

// Each subscription made in Initialise is removed with the same object and method, so that no
// event calls a destroyed controller.
void BalanceController::OnDestroy() {
    CharactersController::OnCharacterUpgradedEvent.Remove(this,
                                                          &BalanceController::OnCharacterSelectedOrUpgraded);
    CharactersController::OnCharacterSelectedEvent.Remove(this,
                                                          &BalanceController::OnCharacterSelectedOrUpgraded);
    WeaponsController::OnWeaponUpgraded.Remove(this, &BalanceController::OnWeaponChanged);
    WeaponsController::OnNewWeaponSelected.Remove(this, &BalanceController::OnWeaponChanged);
    // If another controller has taken over as the instance, it must stay in place.
    if (instance == this) {
        instance = nullptr;
    }
}

void BalanceController::CreateDevText() {
    Engine::Canvas* canvas = UIController::MainCanvas();
    Engine::RectTransform* rect = Engine::RectTransform::Create(DEV_TEXT_NAME, canvas, gameObject()->scene());
    CoreExtensions::ResetLocal(rect->transform());
    // Anchors and pivot share the top-left corner, so the position below reads as 35 units right
    // and 325 down from that corner of the canvas.
    rect->SetAnchors(Engine::Vector2(0.0f, 1.0f), Engine::Vector2(0.0f, 1.0f));
    rect->SetPivot(Engine::Vector2(0.0f, 1.0f));
    rect->SetSizeDelta(Engine::Vector2(300.0f, 145.0f));
    rect->SetAnchoredPosition(Engine::Vector2(35.0f, -325.0f));
    auto* text = rect->gameObject()->AddComponent<Engine::Text>();
    text->SetFontSize(28);
    text->raycastTarget = false;
    devText = text;
}

std::optional<BalanceController::ActiveLevel> BalanceController::CurrentLevel() {
    // Calling an empty std::function would throw, so an unset source counts as no level.
    return activeLevelSource ? activeLevelSource() : std::nullopt;
}

void BalanceController::UpdateDifficulty() {
    const std::optional<ActiveLevel> level = CurrentLevel();
    if (!level || (instance && instance->disableDifficulty)) {
        currentDifficulty = Difficulty::Default;
        RefreshDevText(level);
        powerRequirement = 1;
        return;
    }
    const int required = level->requiredUpg;
    powerRequirement = CharactersController::GetCeilingUpgradePower(required) +
                       WeaponsController::GetCeilingKeyPower(required);
    // Single-precision division, halves to the even neighbour.
    const float gap = static_cast<float>(powerRequirement - CurrentGeneralPower()) / 6.0f;
    // A requirement of 40 against a power of 25 gives 15 / 6 = 2.5, which rounds to 2 and is Easy;
    // against a power of 19 it gives 3.5, which rounds to 4 and is Normal.
    upgradesDifference = static_cast<int>(std::nearbyint(gap));
    currentDifficulty = DifficultyOfGap(upgradesDifference);
    RefreshDevText(level);
}

DifficultySettings BalanceController::GetActiveDifficultySettings() {
    static const std::vector<DifficultySettings> none;
    const std::vector<DifficultySettings>& presets = instance ? instance->difficultyPresets : none;
    for (const DifficultySettings& preset : presets) {
        if (preset.GetDifficulty() == currentDifficulty) {
            return preset;
        }
    }
    Engine::Debug::LogError("[Balance Controller] Difficulty preset not found for: " +
                            DifficultyName(currentDifficulty));
    // With no presets at all, front() would be undefined, so a default-built preset carrying the
    // current difficulty is returned instead.
    if (presets.empty()) {
        DifficultySettings neutral;
        neutral.difficulty = currentDifficulty;
        return neutral;
    }
    return presets.front();
}

// A missing character, weapon, upgrade or stage adds 0 rather than failing, so the sum is usable
// before anything is selected.
int BalanceController::CurrentGeneralPower() {
    int power = 0;
    if (const Character* character = CharactersController::SelectedCharacter()) {
        if (const CharacterUpgrade* upgrade = character->GetCurrentUpgrade()) {
            power += upgrade->Stats().Power();
        }
    }
    if (const BaseWeaponUpgrade* upgrade = WeaponsController::GetCurrentWeaponUpgrade()) {
        if (const BaseWeaponUpgradeStage* stage = upgrade->CurrentStage()) {
            power += stage->Power();
        }
    }
    return power;
}

int BalanceController::BaseCreaturePower() {
    return CharactersController::BasePower();
}

int BalanceController::BaseWeaponPower() {
    return WeaponsController::BasePower();
}

std::string BalanceController::DevText() {
    const Engine::Text* text = instance ? instance->devText.Get() : nullptr;
    return text ? text->text() : std::string();
}

void BalanceController::RefreshDevText(const std::optional<ActiveLevel>& level) {
    Engine::Text* text = instance && instance->showDevText ? instance->devText.Get() : nullptr;
    if (!text) {
        return;
    }
    if (!level) {
        text->SetText("");
        return;
    }
    // World and level indices count from 0 but are shown from 1: world 0, level 4 reads "lvl:
    // 1-5".
    text->SetText("lvl: " + std::to_string(level->worldIndex + 1) + "-" +
                  std::to_string(level->levelIndex + 1) + "\npwr: " + std::to_string(CurrentGeneralPower()) +
                  "/" + std::to_string(powerRequirement) + "\nupg: " + std::to_string(upgradesDifference) +
                  "\ndif: " + LowerCase(DifficultyName(currentDifficulty)));
}

void BalanceController::OnCharacterSelectedOrUpgraded(CharacterType /*characterType*/,
                                                      Character* /*character*/) {
    // The arguments are not needed, because the power is summed afresh from the current selection.
    UpdateDifficulty();
}

void BalanceController::OnWeaponUpgraded(Upgrades::BaseUpgrade* upgrade) {
    // The cast gives null for other kinds of upgrade and for a null pointer, and the difficulty is
    // then left alone.
    if (dynamic_cast<BaseWeaponUpgrade*>(upgrade)) {
        UpdateDifficulty();
    }
}

void BalanceController::OnWeaponChanged() {
    UpdateDifficulty();
}

// Statics outlive any one controller, so their starting values are put back by hand; the level
// source is kept.
void BalanceController::UnloadStatic() {
    instance = nullptr;
    currentDifficulty = Difficulty::Default;
    powerRequirement = 1;
    upgradesDifference = 0;
}

}  // namespace Lumaris::Ironpact
