/*
 * Supplies the record and component types that the asset tests read from JSON, with their
 * reflected fields and registered names. Plain structs nest into worlds and levels, a small class
 * family tests lookup through a base, and three behaviours show how values, references and setters
 * are filled in. Tests call RegisterTestTypes before loading anything from kAssetRoot.
 */
#pragma once

#include <algorithm>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/EnumValues.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace AssetsTest {

// The values leave a gap, so a reader that took the number in the file as a position in the list
// would get Sniper wrong: it is 3, not 1.
enum class EnemyType { Pistol = 0, Sniper = 3 };
IRONPACT_ENUM(EnemyType, Pistol, Sniper)

struct EnemyEntity {
    EnemyType type = EnemyType::Pistol;
    Engine::Vector3 position{0.0f};
    bool isElite = false;
};
IRONPACT_REFLECT(EnemyEntity, type, position, isElite)

struct Room {
    std::vector<EnemyEntity> enemies;
};
IRONPACT_REFLECT(Room, enemies)

struct Level {
    std::vector<Room> rooms;
    int xpAmount = 0;
    // A file that leaves this out must give 0.5, so the default is part of what the tests expect.
    float healSpawnPercent = 0.5f;
};
IRONPACT_REFLECT(Level, rooms, xpAmount, healSpawnPercent)

struct World {
    int worldType = 0;
    std::vector<Level> levels;
};
IRONPACT_REFLECT(World, worldType, levels)

struct LevelsDatabase {
    std::vector<Engine::RecordRef<World>> worlds;
};
IRONPACT_REFLECT(LevelsDatabase, worlds)

struct InitModule {
    // Being polymorphic lets records be held and looked up as InitModule and cast back to their
    // own class.
    virtual ~InitModule() = default;
    virtual std::string ModuleName() const = 0;
};
struct SaveModule : InitModule {
    std::string ModuleName() const override { return "Save Controller"; }
    float autoSaveDelay = 30.0f;
    bool cleanSaveStart = false;
};
IRONPACT_REFLECT(SaveModule, autoSaveDelay, cleanSaveStart)
struct HapticModule : InitModule {
    std::string ModuleName() const override { return "Haptic"; }
    bool verboseLogging = false;
};
IRONPACT_REFLECT(HapticModule, verboseLogging)

struct InitSettings {
    std::vector<Engine::RecordRef<InitModule>> modules;
};
// Required turns an absent "modules" into a load error, where the fields of the other types just
// keep their defaults.
IRONPACT_REFLECT_FIELDS(InitSettings, Engine::Field("modules", &InitSettings::modules).Required())

class Spinner : public Engine::Behaviour {
public:
    void Awake() override { ++awakeCount; }
    float speed = 1.0f;
    int awakeCount = 0;
};
// awakeCount is not reflected, so only Awake changes it and no file can set it.
IRONPACT_REFLECT(Spinner, speed)

// Notes in Awake what its references held then.
class Turret : public Engine::Behaviour {
public:
    void Awake() override {
        // "(none)" and -1 differ from the initial values below, so a test can tell an Awake that
        // found no reference from one that never ran.
        muzzleAtAwake = muzzle ? muzzle->name() : "(none)";
        spinnerSpeedAtAwake = spinner ? spinner->speed : -1.0f;
    }
    Engine::Ref<Engine::Transform> muzzle;
    Engine::Ref<Spinner> spinner;
    Engine::RecordRef<World> world;
    float range = 5.0f;
    Engine::RecordRef<Engine::ObjectTemplate> bullet;
    std::string muzzleAtAwake;
    float spinnerSpeedAtAwake = 0.0f;
};
// The two values noted in Awake are left out, which keeps them out of reach of files and
// overrides.
IRONPACT_REFLECT(Turret, muzzle, spinner, world, range, bullet)

// Keeps its values behind setters; the range setter clamps.
class Beacon : public Engine::Behaviour {
public:
    const std::string& label() const { return label_; }
    void SetLabel(std::string label) { label_ = std::move(label); }
    float range() const { return range_; }
    // Only the upper end is limited: 12 becomes 10, while -1 stays -1.
    void SetRange(float range) { range_ = std::min(range, 10.0f); }

private:
    std::string label_ = "unnamed";
    float range_ = 3.0f;
};

IRONPACT_REFLECT_FIELDS(Beacon, Engine::Accessor("label", &Beacon::label, &Beacon::SetLabel),
                        Engine::Accessor("range", &Beacon::range, &Beacon::SetRange))

inline void RegisterTestTypes() {
    using Engine::RecordTypes;
    // Files use these names and not the C++ ones, and error messages print them too, so renaming
    // one breaks both data and expected texts.
    RecordTypes::Register<World>("TestWorld");
    RecordTypes::Register<LevelsDatabase>("TestLevelsDatabase");
    // The second type is the base under which the record can also be found.
    RecordTypes::Register<SaveModule, InitModule>("TestSaveModule");
    RecordTypes::Register<HapticModule, InitModule>("TestHapticModule");
    RecordTypes::Register<InitSettings>("TestInitSettings");
    Engine::ComponentRegistry::Register<Turret>("TestTurret");
    Engine::ComponentRegistry::Register<Spinner>("TestSpinner");
    Engine::ComponentRegistry::Register<Beacon>("TestBeacon");
}

// The path is joined by the compiler from two literals, so the macro has to expand to a quoted
// string.
inline const char* kAssetRoot = IRONPACT_TEST_DATA "/assets";

}  // namespace AssetsTest
