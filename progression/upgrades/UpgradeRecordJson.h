#pragma once

#include <concepts>

#include "engine/reflect/Json.h"
#include "progression/upgrades/BaseUpgrade.h"
#include "progression/upgrades/RecordCheck.h"

namespace Engine {

// Every upgrade asset is read strictly and must be playable: a known type (the kind's own, for kinds that
// name one) and at least one stage, since the level always points at a stage.
template <typename T>
requires std::derived_from<T, Lumaris::BaseUpgrade> && Reflected<T>
struct JsonTraits<T> {
    static void Write(JsonWriter& writer, const T& upgrade) {
        writer.BeginObject();
        WriteFields(writer, upgrade);
        writer.EndObject();
    }

    static void Read(const JsonReader& reader, T& upgrade) {
        ReadFields(reader, upgrade, {"id", "type"});
        if (!Lumaris::IsUpgradeType(static_cast<int>(upgrade.upgradeType))) {
            Lumaris::RecordCheck::FailAt(reader, "upgradeType", "unknown upgrade type");
        }
        if constexpr (requires { T::KIND; }) {
            if (upgrade.upgradeType != T::KIND) {
                Lumaris::RecordCheck::FailAt(reader, "upgradeType",
                                             "this kind carries the upgrade type " +
                                                 Lumaris::UpgradeTypeName(T::KIND) + " (" +
                                                 std::to_string(static_cast<int>(T::KIND)) + ")");
            }
        }
        if (upgrade.UpgradesCount() == 0) {
            Lumaris::RecordCheck::FailAt(reader, "upgrades", "an upgrade needs at least one stage");
        }
    }
};

}  // namespace Engine
