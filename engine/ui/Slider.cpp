/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle. Pointer
 * input becomes a fraction along the track, then a value, and ends in the same private setter as
 * calls from code; that setter limits the value, redraws and notifies. Direction is reduced to an
 * axis and a flip, applied once when drawing and once when reading the pointer, so the two must
 * agree.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Puts the stored value through the limits and redraws without telling listeners.
    Set(value_, false);
}

void Slider::SetDirection(Direction value) {
    direction_ = value;
    UpdateVisuals();
}

void Slider::SetRange(float min, float max) {
    minValue_ = min;
    // A maximum below the minimum is raised to it, so a range of 5 to 2 becomes 5 to 5. The clamp
    // in Set needs limits in this order.
    maxValue_ = std::max(min, max);
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    // An empty range reads as 0 instead of dividing by zero.
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.0f;
}

void Slider::SetNormalizedValue(float value) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::Set(float value, bool notify) {
    float clamped = std::clamp(value, minValue_, maxValue_);
    if (wholeNumbers_) {
        clamped = std::round(clamped);
    }
    const bool changed = clamped != value_;
    value_ = clamped;
    // Runs even when the value is the same, because a new range moves the handle without changing
    // the value. It comes before the event, so listeners find the slider already redrawn.
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(value_);
    }
}

void Slider::UpdateVisuals() {
    // In a range of 0 to 100, a value of 30 is shown at 0.3, or at 0.7 when reversed, where the
    // fill covers 0.7 to 1.
    const float shown = reversed() ? 1.0f - normalizedValue() : normalizedValue();
    const int i = axis();
    if (RectTransform* fill = fillRect.Get()) {
        Image* image = fill->GetComponent<Image>();
        Vector2 min(0.0f);
        Vector2 max(1.0f);
        // A Filled image keeps its full size and takes the unflipped amount.
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(normalizedValue());
        } else if (reversed()) {
            min[i] = shown;
        } else {
            max[i] = shown;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min(0.0f);
        Vector2 max(1.0f);
        // Both anchors meet at the value along the axis, while across it the handle area spans its
        // whole parent.
        min[i] = max[i] = shown;
        handle->SetAnchors(min, max);
    }
}

// The anchors are fractions of the parent rect, so the pointer has to be measured against that
// same rect. The handle's parent comes first, then the fill's.
RectTransform* Slider::ClickRect() const {
    if (handleRect && handleRect->parentRect()) {
        return handleRect->parentRect();
    }
    return fillRect ? fillRect->parentRect() : nullptr;
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable() || data.button != PointerEventData::InputButton::Left) {
        return;
    }
    Selectable::OnPointerDown(data);
    handleOffset_ = Vector2(0.0f);
    const Canvas* canvas = GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    if (handleRect &&
        RectTransformUtility::RectangleContainsScreenPoint(*handleRect, data.position, camera)) {
        // Grabbing the handle keeps it under the pointer instead of jumping its centre there.
        if (auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*handleRect, data.position,
                                                                                  camera)) {
            handleOffset_ = *local - handleRect->rect().center();
        }
        // Grabbing the handle leaves the value as it is; it changes only with the drag that
        // follows.
        return;
    }
    UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable() && data.button == PointerEventData::InputButton::Left) {
        UpdateDrag(data);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    RectTransform* track = ClickRect();
    if (!track || track->rect().size()[axis()] <= 0.0f) {
        return;
    }
    const Canvas* canvas = GetComponentInParent<Canvas>();
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *track, data.position, canvas ? canvas->eventCamera() : nullptr);
    if (!local) {
        return;
    }
    const Rect area = track->rect();
    // On a track 200 wide that starts at -100, a cursor at 50 with a grab offset of 10 gives (50 +
    // 100 - 10) / 200 = 0.7. Reversed, that becomes 0.3, a value of 3 in a range of 0 to 10.
    const float along = ((*local - area.position()) - handleOffset_)[axis()] / area.size()[axis()];
    const float clamped = std::clamp(along, 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1.0f - clamped : clamped);
}

}  // namespace Engine
