/*
 * Writes weapon stages field by field and checks them on reading, so that bad stats are reported
 * against the field at fault. All fields are read before the first check, as some checks compare
 * two values.
 */
#include "progression/upgrades/BaseWeaponUpgradeStage.h"

#include "progression/upgrades/RecordCheck.h"

namespace Engine {

using Lumaris::RecordCheck;

void JsonTraits<Lumaris::BaseWeaponUpgradeStage>::Write(JsonWriter& writer,
                                                        const Lumaris::BaseWeaponUpgradeStage& stage) {
    writer.BeginObject();
    WriteFields(writer, stage);
    writer.EndObject();
}

void JsonTraits<Lumaris::BaseWeaponUpgradeStage>::Read(const JsonReader& reader,
                                                       Lumaris::BaseWeaponUpgradeStage& stage) {
    ReadFields(reader, stage);
    if (stage.price < 0) {
        RecordCheck::FailAt(reader, "price", "expected a price of 0 or more");
    }
    // Coins is required even at stage 1, where the price counts cards.
    if (stage.currencyType != Lumaris::CurrencyType::Coins) {
        RecordCheck::FailAt(reader, "currencyType", "unknown currency");
    }
    // A range of 3 to 5 passes, as does 0 to 0; 5 to 3 is refused.
    if (stage.damage.firstValue > stage.damage.secondValue || stage.damage.firstValue < 0) {
        RecordCheck::FailAt(reader, "damage", "expected a range from 0 up, smallest first");
    }
    // Written as a negated comparison so that NaN is refused along with 0 and negative values.
    if (!(stage.fireRate > 0.0f)) {
        RecordCheck::FailAt(reader, "fireRate", "expected shots per second above 0");
    }
    if (!(stage.rangeRadius > 0.0f)) {
        RecordCheck::FailAt(reader, "rangeRadius", "expected a radius above 0");
    }
    if (stage.bulletsPerShot.firstValue < 1 ||
        stage.bulletsPerShot.firstValue > stage.bulletsPerShot.secondValue) {
        RecordCheck::FailAt(reader, "bulletsPerShot", "expected a range from 1 up, smallest first");
    }
    if (!(stage.bulletSpeed.firstValue > 0.0f) ||
        stage.bulletSpeed.firstValue > stage.bulletSpeed.secondValue) {
        RecordCheck::FailAt(reader, "bulletSpeed", "expected a range above 0, smallest first");
    }
    // The default of -1 passes, as does 0; -2 is refused.
    if (stage.keyUpgradeNumber < -1) {
        RecordCheck::FailAt(reader, "keyUpgradeNumber", "expected -1 (not a key stage) or a number from 0");
    }
}

}  // namespace Engine
