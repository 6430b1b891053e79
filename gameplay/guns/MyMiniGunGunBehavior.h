#pragma once

#include "gameplay/guns/RifleGunBehavior.h"

// The small minigun, a rifle by its firing.
class MyMiniGunGunBehavior : public RifleGunBehavior {
protected:
    Lumaris::AudioClips::Clip Lumaris::AudioClips::*ShotClip() const override {
        return &Lumaris::AudioClips::MyMiniGun;
    }
};
IRONPACT_REFLECT_DERIVED(MyMiniGunGunBehavior, RifleGunBehavior)
