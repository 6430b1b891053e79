#pragma once

#include <cstdint>
#include <string>

namespace Lumaris::Ironpact {

class ICharacterBehaviour;

// What one level cost the bot, from the first room it entered to the level's end, deaths and replays
// included: the figures a designer reads the difficulty from, one "[Autoplay] level ..." line a level.
class BotLevelRecord {
public:
    // The figures of one finished level, as the line prints them.
    struct Figures {
        int played = 0;  // levels completed in this run, this one included
        int world = 0;   // 1-based world of the level data (the save's index wraps over the worlds)
        int level = 0;   // 1-based level within the world
        int lap = 0;     // 1 on the first pass over the worlds, 2 on the second...
        float clearSeconds = 0.0f;
        int damage = 0;  // health lost
        int deaths = 0;
        int coins = 0;           // balance at the end less balance at the first room
        std::string difficulty;  // chosen by the balance when the level started
        int power = 0;           // the player's power against the level's requirement
        int required = 0;
        std::int64_t residentKilobytes = 0;
    };

    // A room came into play; a room of another level than the one recorded starts a new record.
    void OnRoomEntered(int worldIndex, int levelIndex, float time, int coins);
    // Called every frame: a drop in the character's health is damage taken; a new character (or a
    // revive) only resets what is compared against.
    void SampleHealth(const ICharacterBehaviour* character);
    void OnDeath() { ++figures.deaths; }
    // Closes the record of the level just completed; `played` counts levels completed so far.
    Figures Finish(int played, float time, int coins);

    static std::string Line(const Figures& figures);

private:
    bool recording = false;
    int worldIndex = -1;
    int levelIndex = -1;
    float startTime = 0.0f;
    int startCoins = 0;
    const ICharacterBehaviour* sampled = nullptr;
    int lastHealth = 0;
    Figures figures;
};

}  // namespace Lumaris::Ironpact
