#pragma once

#include <string>
#include <vector>

// Small record texts for tests: upgrade assets, weapons and characters with only what a test varies.
namespace ProgressionRecords {

// A weapon stage: price and power, valid gun stats, a key number.
inline std::string WeaponStageText(int price, int power, int key = -1) {
    return R"({"price":)" + std::to_string(price) +
           R"(,"damage":{"firstValue":1,"secondValue":2},"rangeRadius":5,)" + R"("fireRate":2,"power":)" +
           std::to_string(power) + R"(,"bulletSpeed":{"firstValue":10,"secondValue":10},)" +
           R"("keyUpgradeNumber":)" + std::to_string(key) + "}";
}

inline std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        joined += (joined.empty() ? "" : ",") + part;
    }
    return joined;
}

// An upgrade asset of a kind with these stages.
inline std::string UpgradeText(const std::string& id, const std::string& kind, int upgradeType,
                               const std::vector<std::string>& stages) {
    return R"({"id":")" + id + R"(","type":")" + kind + R"(","upgradeType":)" + std::to_string(upgradeType) +
           R"(,"title":")" + id + R"(","upgrades":[)" + Join(stages) + "]}";
}

inline std::string UpgradesDatabaseText(const std::vector<std::string>& ids) {
    std::vector<std::string> quoted;
    for (const std::string& id : ids) {
        quoted.push_back("\"" + id + "\"");
    }
    return R"({"id":"upgrades_database","type":"UpgradesDatabase","upgrades":[)" + Join(quoted) + "]}";
}

// A weapon entry: weapon type and its upgrade type.
inline std::string WeaponText(int weaponType, int upgradeType, int rarity = 0) {
    return R"({"name":"W)" + std::to_string(weaponType) + R"(","type":)" + std::to_string(weaponType) +
           R"(,"upgradeType":)" + std::to_string(upgradeType) + R"(,"rarity":)" + std::to_string(rarity) +
           "}";
}

inline std::string WeaponDatabaseText(const std::vector<std::string>& weapons) {
    return R"({"id":"weapon_database","type":"WeaponDatabase","weapons":[)" + Join(weapons) +
           R"(],"raritySettings":[{"rarity":0,"name":"COMMON"}]})";
}

// A character upgrade with its power and key number; `stage` >= 0 makes it change to that stage.
inline std::string CharacterUpgradeText(int price, int power, int key = -1, int stage = -1) {
    std::string text = R"({"price":)" + std::to_string(price) + R"(,"stats":{"health":)" +
                       std::to_string(100 + power) + R"(,"power":)" + std::to_string(power) +
                       R"(,"keyUpgradeNumber":)" + std::to_string(key) + "}";
    if (stage >= 0) {
        text += R"(,"changeStage":true,"stageIndex":)" + std::to_string(stage);
    }
    return text + "}";
}

inline std::string CharacterText(int type, int requiredLevel, const std::vector<std::string>& upgrades,
                                 int stages = 3) {
    std::vector<std::string> stageTexts(static_cast<std::size_t>(stages),
                                        R"({"healthBarOffset":{"x":0,"y":2,"z":0}})");
    return R"({"type":)" + std::to_string(type) + R"(,"name":"C)" + std::to_string(type) +
           R"(","requiredLevel":)" + std::to_string(requiredLevel) + R"(,"stages":[)" + Join(stageTexts) +
           R"(],"upgrades":[)" + Join(upgrades) + "]}";
}

inline std::string CharactersDatabaseText(const std::vector<std::string>& characters) {
    return R"({"id":"characters_database","type":"CharactersDatabase","characters":[)" + Join(characters) +
           "]}";
}

}  // namespace ProgressionRecords
