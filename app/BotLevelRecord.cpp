/*
 * Keeps the running figures of one level at a time: entering a room opens a record, health samples
 * and deaths add to it, and Finish closes it and returns the figures for Line to format. Further
 * rooms and replays of the same level go into the open record.
 */
#include "app/BotLevelRecord.h"

#include <cstdio>

#include "engine/platform/ProcessMemory.h"
#include "gameplay/balance/BalanceController.h"
#include "gameplay/balance/Difficulty.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/LevelsDatabase.h"

namespace Lumaris::Ironpact {
namespace {

int WorldsAmount() {
    const LevelSystem::LevelsDatabase* database = LevelSystem::LevelController::GetLevelsDatabase();
    // At least 1, because the caller divides by it.
    return database && database->GetWorldsAmount() > 0 ? database->GetWorldsAmount() : 1;
}

}  // namespace

void BotLevelRecord::OnRoomEntered(int world, int level, float time, int coins) {
    // After Finish, recording is false, so even the same level opens a new record.
    if (recording && world == worldIndex && level == levelIndex) {
        return;
    }
    recording = true;
    worldIndex = world;
    levelIndex = level;
    startTime = time;
    startCoins = coins;
    const int worlds = WorldsAmount();
    figures = Figures{};
    // With 5 worlds, index 7 gives world 7 % 5 + 1 = 3 and lap 7 / 5 + 1 = 2. A negative index
    // counts as 0.
    figures.world = (world < 0 ? 0 : world % worlds) + 1;
    figures.level = level + 1;
    figures.lap = (world < 0 ? 0 : world / worlds) + 1;
    figures.difficulty = DifficultyName(BalanceController::CurrentDifficulty());
    figures.power = BalanceController::CurrentGeneralPower();
    figures.required = BalanceController::PowerRequirement();
}

void BotLevelRecord::SampleHealth(const ICharacterBehaviour* character) {
    if (!character) {
        sampled = nullptr;
        return;
    }
    const int health = character->CurrentHealth();
    // Falling from 100 to 70 adds 30; healing back adds nothing and only moves the baseline.
    if (recording && character == sampled && health < lastHealth) {
        figures.damage += lastHealth - health;
    }
    sampled = character;
    lastHealth = health;
}

BotLevelRecord::Figures BotLevelRecord::Finish(int played, float time, int coins) {
    figures.played = played;
    figures.clearSeconds = time - startTime;
    // Negative when more was spent than earned.
    figures.coins = coins - startCoins;
    figures.residentKilobytes = Engine::ProcessMemory::ResidentKilobytes();
    recording = false;
    return figures;
}

std::string BotLevelRecord::Line(const Figures& f) {
    char line[320];
    // A line longer than the buffer is cut off but still terminated.
    std::snprintf(line, sizeof line,
                  "[Autoplay] level played=%d world=%d level=%d lap=%d clear=%.1f damage=%d deaths=%d "
                  "coins=%d difficulty=%s power=%d required=%d rss_kb=%lld",
                  f.played, f.world, f.level, f.lap, f.clearSeconds, f.damage, f.deaths, f.coins,
                  f.difficulty.c_str(), f.power, f.required, static_cast<long long>(f.residentKilobytes));
    return line;
}

}  // namespace Lumaris::Ironpact
