/*
 * Gives the rifle base a pointer to the AK47 member of AudioClips, not a clip itself.
 */
#pragma once

#include "gameplay/guns/RifleGunBehavior.h"

// The AK-47 rifle.
class AK47GunBehavior : public RifleGunBehavior {
protected:
    Lumaris::AudioClips::Clip Lumaris::AudioClips::*ShotClip() const override {
        return &Lumaris::AudioClips::AK47;
    }
};
IRONPACT_REFLECT_DERIVED(AK47GunBehavior, RifleGunBehavior)
