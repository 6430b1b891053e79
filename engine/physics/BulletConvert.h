#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/math/Types.h"

// The whole engine uses float physics: Bullet must be the float build, or every shape and ray
// silently reads garbage from mismatched structures.
static_assert(sizeof(btScalar) == sizeof(float),
              "Bullet must be built and included without double precision");

namespace Engine::BulletConvert {

inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace Engine::BulletConvert
