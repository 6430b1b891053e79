#pragma once

#include "gameplay/projectiles/MinigunBulletBehavior.h"

namespace Lumaris::Ironpact {

// The pistol's bullet: the minigun bullet's flight, sparks and trail under its own name.
class MyPistolBulletBehaviour : public MinigunBulletBehavior {};
IRONPACT_REFLECT(MyPistolBulletBehaviour, trailRenderer)

}  // namespace Lumaris::Ironpact
