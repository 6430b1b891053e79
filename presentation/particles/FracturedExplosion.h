#pragma once

#include <functional>
#include <vector>

#include "core/tween/Ease.h"
#include "core/tween/TweenHandle.h"
#include "engine/math/Types.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Lumaris {

// A model swapped for its broken pieces, which are pushed away from an epicentre and shrink away; Restore
// puts everything back for reuse.
class FracturedExplosion {
public:
    struct FractureData {
        Engine::Ref<Engine::Transform> piece;
        Engine::Ref<Engine::Transform> parent;
        Engine::Ref<Engine::Rigidbody> rb;
        Engine::Vector3 localPos{0.0f};
        Engine::Vector3 localRot{0.0f};
        TweenCaseHandle scaleTween;
    };

    Engine::Ref<Engine::GameObject> solidObject;
    Engine::Ref<Engine::GameObject> fracturedObject;  // its children are the pieces
    float force = 500.0f;
    float scaleDuration = 0.3f;
    float scaleDelay = 0.3f;
    Ease::Type scaleEasing = Ease::Type::QuadOut;

    void Init();
    void Explode(std::function<void()> onCompleted = nullptr);
    void Explode(const Engine::Vector3& epicentre, std::function<void()> onCompleted = nullptr);
    void Restore();
    bool IsExploded() const { return isExploded; }

private:
    void ExplodePiece(FractureData& fracture, const Engine::Vector3& epicentre);

    std::vector<FractureData> fractures;
    TweenCaseHandle explodeTweenCase;
    bool isExploded = false;
};

IRONPACT_REFLECT(FracturedExplosion, solidObject, fracturedObject, force, scaleDuration, scaleDelay,
                 scaleEasing)

}  // namespace Lumaris
