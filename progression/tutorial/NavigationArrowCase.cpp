/*
 * Keeps a 3D arrow at the character's position, turns it gradually toward the target and shows or
 * hides it by scaling its first child. The zone handlers and DisableArrow share one tween handle
 * and stop the running scale before starting another. Position and rotation belong to the arrow
 * object and scale to the child, so following and scaling do not disturb each other.
 */
#include "progression/tutorial/NavigationArrowCase.h"

#include <glm/gtc/quaternion.hpp>

#include "core/extensions/DistanceToggle.h"
#include "core/tween/TransformTweenCases.h"
#include "core/tween/TweenExtensions.h"
#include "engine/math/Quaternions.h"

namespace Lumaris::Ironpact {

namespace {
constexpr float SHOW_DURATION = 0.4f;
constexpr float ZONE_DURATION = 0.3f;
}  // namespace

NavigationArrowCase::NavigationArrowCase(Engine::Transform* parent, Engine::GameObject* arrowObject,
                                         const Engine::Vector3& target)
    : BaseNavigationArrowCase(parent, arrowObject, target) {
    Engine::Transform* arrow = arrowTransform.Get();
    if (parent) {
        arrow->SetPosition(parent->position());
    }
    // Sets the facing in one go, so the gradual turn in LateUpdate does not begin from whatever
    // rotation the object came with.
    FaceTarget();
    // An arrow without a child has no graphics to scale: the zone handlers then only set their
    // flag, and DisableArrow hides the object at once.
    if (arrow->childCount() > 0) {
        graphicsTransform = arrow->GetChild(0);
        // Starts at zero size so that the arrow grows into view.
        graphicsTransform->SetLocalScale(Engine::Vector3(0.0f));
        scaleTweenCase = TransformTweenCases::DOScale(graphicsTransform.Get(), 1.0f, SHOW_DURATION)
                             .SetEasing(Ease::Type::SineIn);
    }
}

void NavigationArrowCase::LateUpdate() {
    Engine::Transform* arrow = arrowTransform.Get();
    const Engine::Transform* parent = parentTransform.Get();
    if (!arrow || !parent) {
        return;
    }
    arrow->SetPosition(parent->position());
    const Engine::Quaternion facing = Engine::Quaternions::LookRotation(GroundDirection());
    // Each call covers 7.5% of the angle still left: from 90 degrees off, 83.25 remain after one
    // call and about 77 after two. The turn is quick at first and slows as it nears the target.
    arrow->SetRotation(glm::slerp(arrow->rotation(), facing, TURN_SHARE));
}

void NavigationArrowCase::PlayerEnteredZone() {
    isVisible = true;
    if (Engine::Transform* graphics = graphicsTransform.Get()) {
        // Otherwise the old tween would go on writing its own scale against the new one.
        TweenExtensions::KillActive(scaleTweenCase);
        scaleTweenCase =
            TransformTweenCases::DOScale(graphics, 0.0f, ZONE_DURATION).SetEasing(Ease::Type::BackIn);
    }
}

void NavigationArrowCase::PlayerLeavedZone() {
    isVisible = false;
    if (Engine::Transform* graphics = graphicsTransform.Get()) {
        TweenExtensions::KillActive(scaleTweenCase);
        // Growth restarts from zero even if the shrink was cut off half-way.
        graphics->SetLocalScale(Engine::Vector3(0.0f));
        scaleTweenCase =
            TransformTweenCases::DOScale(graphics, 1.0f, ZONE_DURATION).SetEasing(Ease::Type::BackOut);
    }
}

void NavigationArrowCase::DisableArrow() {
    // A repeat call would restart the shrink, so only the first one counts.
    if (isTargetReached) {
        return;
    }
    isTargetReached = true;
    // Done before the closing tween starts, because a later zone call would stop that tween and
    // the object would not be deactivated by it.
    DistanceToggle::RemoveObject(this);
    Engine::Ref<Engine::Transform> arrow = arrowTransform;
    Engine::Transform* graphics = graphicsTransform.Get();
    if (!graphics) {
        arrow->gameObject()->SetActive(false);
        return;
    }
    TweenExtensions::KillActive(scaleTweenCase);
    scaleTweenCase = TransformTweenCases::DOScale(graphics, 0.0f, SHOW_DURATION)
                         .SetEasing(Ease::Type::SineOut)
                         .OnComplete([arrow] {
                             // The arrow object can be destroyed while the tween runs, so the
                             // handle is checked again here.
                             if (Engine::Transform* object = arrow.Get()) {
                                 object->gameObject()->SetActive(false);
                             }
                         });
}

}  // namespace Lumaris::Ironpact
