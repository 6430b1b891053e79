/*
 * Supplies just the shot clip; aiming, pooling, timing and firing come from RifleGunBehavior.
 */
#pragma once

#include "gameplay/guns/RifleGunBehavior.h"

// The M4 rifle.
class M4GunBehavior : public RifleGunBehavior {
protected:
    Lumaris::AudioClips::Clip Lumaris::AudioClips::*ShotClip() const override {
        return &Lumaris::AudioClips::M4;
    }
};
IRONPACT_REFLECT_DERIVED(M4GunBehavior, RifleGunBehavior)
