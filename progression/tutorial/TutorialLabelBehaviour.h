/*
 * Declares the label component that TutorialController takes from its pool; one object can serve
 * several targets in turn, so Activate replaces the text, parent and offset of the last use.
 */
#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Lumaris::Ironpact {

// A pulsing world-space text that follows a scene object at an offset.
class TutorialLabelBehaviour : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextMesh> label;

    void Awake() override;
    void Update() override;

    // The parent may be null: the label then keeps the position it already has.
    void Activate(const std::string& text, Engine::Transform* parentTransform, const Engine::Vector3& offset);
    void Disable();

    Engine::Transform* ParentTransform() const { return parentTransform.Get(); }
    const Engine::Vector3& Offset() const { return offset; }
    Engine::Animator* LabelAnimation() const { return labelAnimation.Get(); }

private:
    void FollowParent();

    Engine::Ref<Engine::Animator> labelAnimation;
    Engine::Ref<Engine::Transform> parentTransform;
    // Added to the parent's world position as it is, so the parent's rotation and scale don't
    // affect it.
    Engine::Vector3 offset{0.0f, 0.0f, 0.0f};
};
IRONPACT_REFLECT(TutorialLabelBehaviour, label)

}  // namespace Lumaris::Ironpact
