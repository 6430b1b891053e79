#pragma once

#include "gameplay/guns/RifleGunBehavior.h"

// The pistol, a rifle by its firing; held like the rifles.
class MyPistolBehavior : public RifleGunBehavior {
protected:
    Lumaris::AudioClips::Clip Lumaris::AudioClips::*ShotClip() const override {
        return &Lumaris::AudioClips::MyPistol;
    }
};
IRONPACT_REFLECT_DERIVED(MyPistolBehavior, RifleGunBehavior)
