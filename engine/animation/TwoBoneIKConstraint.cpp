/*
 * Bends a three-joint chain so its tip reaches for a target. The solve first sets the angles at
 * root and mid from the bone lengths and the distance to the goal, then swings the whole chain
 * towards the goal, and last blends from the starting pose by weight. Later steps read positions
 * that earlier rotations have moved, so their order matters.
 */
#include "engine/animation/TwoBoneIKConstraint.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace Engine {

namespace {

constexpr float kEpsilon = 1e-5f;

float AngleBetween(const Vector3& a, const Vector3& b) {
    // Both vectors must be of unit length. Rounding can push the dot product just past 1, where
    // acos would return NaN.
    return std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
}

Vector3 SafeNormalize(const Vector3& v, const Vector3& fallback) {
    const float length = glm::length(v);
    return length > kEpsilon ? v / length : fallback;
}

// Any axis at right angles to `v`.
Vector3 Perpendicular(const Vector3& v) {
    // The cross product vanishes for parallel vectors, so a `v` close to the y axis is crossed
    // with x instead.
    const Vector3 other = std::abs(v.y) < 0.9f ? Vector3(0.0f, 1.0f, 0.0f) : Vector3(1.0f, 0.0f, 0.0f);
    return SafeNormalize(glm::cross(v, other), Vector3(1.0f, 0.0f, 0.0f));
}

// Turns a transform by a world-space rotation about its own position.
void RotateWorld(Transform& transform, const Quaternion& worldRotation) {
    transform.SetRotation(glm::normalize(worldRotation * transform.rotation()));
}

}  // namespace

void TwoBoneIKConstraint::Solve(float effectiveWeight) {
    Transform* a = root.Get();
    Transform* b = mid.Get();
    Transform* c = tip.Get();
    const Transform* t = target.Get();
    if (!a || !b || !c || !t) {
        return;
    }
    // Kept for the final blend, as the solve below overwrites both rotations.
    const Quaternion startA = a->localRotation();
    const Quaternion startB = b->localRotation();

    const Vector3 pa = a->position();
    const Vector3 pb = b->position();
    const Vector3 pc = c->position();
    // At position weight 0 the goal is the tip's own position, at 1 the target's.
    const Vector3 goal = glm::mix(pc, t->position(), std::clamp(targetPositionWeight, 0.0f, 1.0f));
    const float lab = std::max(glm::length(pb - pa), kEpsilon);
    const float lcb = std::max(glm::length(pc - pb), kEpsilon);
    // Kept just short of the full chain length, so a goal too far away leaves the chain almost
    // straight. The inner max keeps the upper limit from falling below the lower one, which
    // std::clamp requires.
    const float reach =
        std::clamp(glm::length(goal - pa), kEpsilon, std::max(lab + lcb - kEpsilon, kEpsilon));

    const Vector3 ac = SafeNormalize(pc - pa, Vector3(0.0f, -1.0f, 0.0f));
    const Vector3 ab = SafeNormalize(pb - pa, ac);
    const Vector3 bc = SafeNormalize(pc - pb, ac);
    const Vector3 at = SafeNormalize(goal - pa, ac);

    // The bend plane: through the hint when given, else the chain's own bend.
    const Vector3 bendFrom = hint ? hint->position() - pa : pb - pa;
    Vector3 bendAxis = SafeNormalize(glm::cross(ac, bendFrom), Vector3(0.0f));
    // The axis is zero when the chain is straight or the hint lies on the root-tip line; any
    // perpendicular then serves.
    if (glm::length(bendAxis) < 0.5f) {
        bendAxis = Perpendicular(ac);
    }
    const float angleAtA = AngleBetween(ac, ab);
    const float angleAtB = AngleBetween(-ab, bc);
    // Law of cosines. With both bones 1 long and a reach of 1, both wanted angles are 60 degrees;
    // with a reach near 2 they approach 0 at the root and 180 at the mid.
    const float wantedAtA =
        std::acos(std::clamp((lcb * lcb - lab * lab - reach * reach) / (-2.0f * lab * reach), -1.0f, 1.0f));
    const float wantedAtB =
        std::acos(std::clamp((reach * reach - lab * lab - lcb * lcb) / (-2.0f * lab * lcb), -1.0f, 1.0f));

    RotateWorld(*a, glm::angleAxis(wantedAtA - angleAtA, bendAxis));
    RotateWorld(*b, glm::angleAxis(wantedAtB - angleAtB, bendAxis));
    // Then swing the bent chain so its end points at the goal.
    const Vector3 nowAc = SafeNormalize(c->position() - pa, at);
    const Vector3 swingAxis = glm::cross(nowAc, at);
    if (glm::length(swingAxis) > kEpsilon) {
        RotateWorld(*a, glm::angleAxis(AngleBetween(nowAc, at), glm::normalize(swingAxis)));
    } else if (glm::dot(nowAc, at) < 0.0f) {
        // Opposite directions give no usable cross product, so the half turn uses the bend axis.
        RotateWorld(*a, glm::angleAxis(glm::pi<float>(), bendAxis));  // the goal is straight behind
    }

    // Blends local rotations, so the weight does not mix in any motion of the chain's parent.
    a->SetLocalRotation(glm::slerp(startA, a->localRotation(), effectiveWeight));
    b->SetLocalRotation(glm::slerp(startB, b->localRotation(), effectiveWeight));
    const float rotationWeight = std::clamp(targetRotationWeight, 0.0f, 1.0f) * effectiveWeight;
    // Comes last because it sets a world rotation, which turning the joints above would disturb.
    // Weights of 0.5 and 0.5 turn the tip a quarter of the way to the target.
    c->SetRotation(glm::slerp(c->rotation(), t->rotation(), rotationWeight));
}

}  // namespace Engine
