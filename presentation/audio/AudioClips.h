/*
 * Holds the clips the game's sounds are taken from as plain shared pointers, filled through the
 * reflection list at the end. The audio controller keeps a pointer to one such record and hands it
 * out through Clips().
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipJson.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// The designers' sound clips, one slot per game event; read from one asset record.
class AudioClips {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    // The two vector slots can hold several clips or be empty, so check the size before picking
    // one.
    std::vector<Clip> characterHit;
    // An unassigned slot is null; the controller's PlaySound logs an error for it and plays
    // nothing.
    Clip shotMinigun;
    Clip shotShotgun;
    Clip shotLavagun;
    Clip shotTesla;
    Clip MyPistol;
    Clip MyMiniGun;
    Clip M4;
    Clip AK47;
    Clip FootStepSound;
    std::vector<Clip> enemyScreems;
    Clip enemyMeleeHit;
    Clip enemyShot;
    Clip enemySniperShoot;
    Clip jumpLanding;
    Clip bossScream;
    Clip punch1;
    Clip shoot2;
    Clip explode;
    Clip door;
    Clip complete;
    Clip chestOpen;
    Clip coinAppear;
    Clip coinPickUp;
    Clip cardPickUp;
    Clip buttonSound;
    Clip upgrade;
};

// A new slot must be added here too, or reflection does not cover it.
IRONPACT_REFLECT(AudioClips, characterHit, shotMinigun, shotShotgun, shotLavagun, shotTesla, MyPistol,
                 MyMiniGun, M4, AK47, FootStepSound, enemyScreems, enemyMeleeHit, enemyShot, enemySniperShoot,
                 jumpLanding, bossScream, punch1, shoot2, explode, door, complete, chestOpen, coinAppear,
                 coinPickUp, cardPickUp, buttonSound, upgrade)

}  // namespace Lumaris
