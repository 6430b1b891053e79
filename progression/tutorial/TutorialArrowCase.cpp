/*
 * Grows an arrow object in and shrinks it out by tweening its local scale, with one handle for
 * whichever tween was started last. Show and Hide each kill that tween before starting their own,
 * so the two don't pull on the scale together. The object is looked up at each use; when it is
 * gone, moving, showing and hiding do nothing.
 */
#include "progression/tutorial/TutorialArrowCase.h"

#include "core/tween/TransformTweenCases.h"
#include "core/tween/TweenExtensions.h"

namespace Lumaris::Ironpact {

TutorialArrowCase::TutorialArrowCase(Engine::GameObject* object) : arrowObject(object) {}

// The hide tween calls back into this case.
TutorialArrowCase::~TutorialArrowCase() {
    TweenExtensions::KillActive(scaleTweenCase);
}

Engine::Vector3 TutorialArrowCase::Position() const {
    const Engine::GameObject* object = arrowObject.Get();
    return object ? object->transform()->position() : Engine::Vector3(0.0f);
}

void TutorialArrowCase::SetPosition(const Engine::Vector3& position) {
    if (Engine::GameObject* object = arrowObject.Get()) {
        object->transform()->SetPosition(position);
    }
}

void TutorialArrowCase::Show() {
    Engine::GameObject* object = arrowObject.Get();
    if (!object) {
        return;
    }
    TweenExtensions::KillActive(scaleTweenCase);
    // Starts from zero, so the arrow grows from nothing even when it is shown halfway through a
    // hide.
    object->transform()->SetLocalScale(Engine::Vector3(0.0f));
    scaleTweenCase = TransformTweenCases::DOScale(object->transform(), 1.0f, SCALE_DURATION)
                         .SetEasing(Ease::Type::SineOut);
}

// The callback belongs to the tween's completion: with no arrow object no tween starts and it
// isn't called.
void TutorialArrowCase::Hide(std::function<void()> onHidded) {
    Engine::GameObject* object = arrowObject.Get();
    if (!object) {
        return;
    }
    TweenExtensions::KillActive(scaleTweenCase);
    scaleTweenCase = TransformTweenCases::DOScale(object->transform(), 0.0f, SCALE_DURATION)
                         .SetEasing(Ease::Type::SineIn)
                         .OnComplete([this, onHidded = std::move(onHidded)] {
                             // Disabled first, so the callback already finds IsDisabled() true.
                             Disable();
                             if (onHidded) {
                                 onHidded();
                             }
                         });
}

void TutorialArrowCase::Disable() {
    if (Engine::GameObject* object = arrowObject.Get()) {
        object->SetActive(false);
    }
    isDisabled = true;
}

}  // namespace Lumaris::Ironpact
