#pragma once

namespace Engine {
class ObjectTemplate;
}

namespace Lumaris::Ironpact {

class CharacterStats;
class WeaponData;

// What the character and weapon controllers ask of the one live player character. The character sets
// itself here when it is spawned and clears itself when it goes; while none is set, the controllers
// change only their own state.
class IPlayerCharacter {
public:
    virtual ~IPlayerCharacter() = default;

    virtual void SetStats(const CharacterStats& stats) = 0;
    // Once after spawning, after SetStats and before SetGraphics.
    virtual void Initialise() {}
    virtual void SetGraphics(const Engine::ObjectTemplate* newGraphicsPrefab, bool playParticle,
                             bool playAnimation) = 0;
    virtual void SetGun(WeaponData* weaponData, bool playBounceAnimation, bool playAnimation,
                        bool playParticle) = 0;
    // The recoil of the graphics when a new weapon is taken.
    virtual void Grunt() = 0;

    // Null while no character is spawned.
    static IPlayerCharacter* Live() { return live; }
    static void SetLive(IPlayerCharacter* character) { live = character; }
    // Clears the link only when it still points at this character.
    static void ClearLive(const IPlayerCharacter* character) {
        if (live == character) {
            live = nullptr;
        }
    }

private:
    static inline IPlayerCharacter* live = nullptr;
};

}  // namespace Lumaris::Ironpact
