/*
 * Swaps a solid model for loose pieces and back again. Init must run first, while the pieces are
 * still children of the fractured object, because it records the parent and local pose that
 * Restore puts back. Explode detaches, pushes and shrinks the pieces, and the isExploded flag
 * blocks a second run until Restore or Init clears it.
 */
#include "presentation/particles/FracturedExplosion.h"

#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"

namespace Lumaris {

void FracturedExplosion::Init() {
    fractures.clear();
    if (Engine::GameObject* fractured = fracturedObject.Get()) {
        Engine::Transform* parent = fractured->transform();
        for (int i = parent->childCount() - 1; i >= 0; --i) {
            Engine::Transform* piece = parent->GetChild(i);
            // Scale is not recorded: Restore sets it to one, so pieces should be built at that
            // scale.
            fractures.push_back({piece,
                                 parent,
                                 piece->gameObject()->GetComponent<Engine::Rigidbody>(),
                                 piece->localPosition(),
                                 piece->localEulerAngles(),
                                 {}});
        }
        fractured->SetActive(false);
    }
    if (solidObject) {
        solidObject->SetActive(true);
    }
    isExploded = false;
}

void FracturedExplosion::Explode(std::function<void()> onCompleted) {
    const Engine::Vector3 centre =
        fracturedObject ? fracturedObject->transform()->position() : Engine::Vector3(0.0f);
    Explode(centre, std::move(onCompleted));
}

void FracturedExplosion::Explode(const Engine::Vector3& epicentre, std::function<void()> onCompleted) {
    // A repeated call returns without ever running its onCompleted.
    if (isExploded) {
        return;
    }
    isExploded = true;
    if (solidObject) {
        solidObject->SetActive(false);
    }
    if (fracturedObject) {
        fracturedObject->SetActive(true);
    }
    for (FractureData& fracture : fractures) {
        ExplodePiece(fracture, epicentre);
    }
    if (onCompleted) {
        // Timed to the end of the shrinking: 0.3 + 0.3 = 0.6 seconds with the defaults.
        explodeTweenCase = Tween::DelayedCall(scaleDuration + scaleDelay, std::move(onCompleted));
    }
}

void FracturedExplosion::ExplodePiece(FractureData& fracture, const Engine::Vector3& epicentre) {
    Engine::Transform* piece = fracture.piece.Get();
    if (!piece) {
        return;
    }
    // Detached so that the piece no longer moves with the model.
    piece->SetParent(nullptr);
    const Engine::Vector3 away = piece->position() - epicentre;
    // A piece right at the epicentre has no direction to normalise, so it gets no push but still
    // shrinks.
    if (Engine::Rigidbody* body = fracture.rb.Get(); body && glm::length(away) > 1e-5f) {
        body->AddForce(glm::normalize(away) * force);
    }
    fracture.scaleTween =
        TransformTweenCases::DOScale(piece, 0.0f, scaleDuration, scaleDelay).SetEasing(scaleEasing);
}

void FracturedExplosion::Restore() {
    for (FractureData& fracture : fractures) {
        // A piece still shrinking would otherwise keep shrinking after it was put back.
        fracture.scaleTween.KillActive();
        Engine::Transform* piece = fracture.piece.Get();
        if (!piece) {
            continue;
        }
        if (Engine::Rigidbody* body = fracture.rb.Get()) {
            // Otherwise the piece would drift off again with the speed of the blast.
            body->SetVelocity(Engine::Vector3(0.0f));
        }
        // Comes before the pose, whose values are relative to this parent.
        piece->SetParent(fracture.parent.Get());
        piece->SetLocalPosition(fracture.localPos);
        piece->SetLocalEulerAngles(fracture.localRot);
        piece->SetLocalScale(Engine::Vector3(1.0f));
    }
    if (solidObject) {
        solidObject->SetActive(true);
    }
    if (fracturedObject) {
        fracturedObject->SetActive(false);
    }
    // An early restore also stops the pending completion call.
    explodeTweenCase.KillActive();
    isExploded = false;
}

}  // namespace Lumaris
