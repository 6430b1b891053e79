/*
 * Connects a settings element to the button on its object and runs the highlight fade that toggles
 * share. Awake looks up the components, adds the click handler, puts the element in the deselected
 * state and then calls the subclass's Init. Each toggle passes in its own fade handle, and both
 * highlight methods kill the fade in it before touching the image.
 */
#include "presentation/settings/SettingsButtonBase.h"

#include "core/tween/Tween.h"

namespace Lumaris {

void SettingsButtonBase::Awake() {
    rectTransform = GetComponent<Engine::RectTransform>();
    button = GetComponent<Engine::Button>();
    if (Engine::Button* own = Button()) {
        own->onClick.Add(this, &SettingsButtonBase::HandleClick);
    }
    IsSelected = false;
    Deselect();
    Init();
}

std::string SettingsButtonBase::MissingReference() const {
    return GetComponent<Engine::Button>() ? std::string() : "a settings button needs a Button on its object";
}

std::string SettingsButtonBase::MissingStateImage(const Engine::Ref<Engine::Image>& image) const {
    // The qualified name keeps this from calling the toggles' overrides, which call this method
    // themselves and would recurse without end.
    std::string missing = SettingsButtonBase::MissingReference();
    if (missing.empty() && !image) {
        missing = "a settings toggle needs \"imageRef\", the image that shows its state";
    }
    return missing;
}

void SettingsButtonBase::SetAlpha(Engine::Image* image, float alpha) {
    Engine::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

void SettingsButtonBase::ShowSelection(Engine::Image* selectionImage, TweenCaseHandle& fadeCase) {
    fadeCase.KillActive();
    if (!selectionImage) {
        return;
    }
    selectionImage->gameObject()->SetActive(true);
    SetAlpha(selectionImage, 0.0f);
    // The fade holds a Ref and looks the image up at each step, so it does nothing once the image
    // is gone.
    Engine::Ref<Engine::Image> image(selectionImage);
    fadeCase = Tween::DoFloat(0.0f, 0.2f, 0.2f, [image](float alpha) {
        if (Engine::Image* faded = image.Get()) {
            SetAlpha(faded, alpha);
        }
    });
}

void SettingsButtonBase::HideSelection(Engine::Image* selectionImage, TweenCaseHandle& fadeCase) {
    fadeCase.KillActive();
    if (!selectionImage) {
        return;
    }
    SetAlpha(selectionImage, 0.0f);
    selectionImage->gameObject()->SetActive(false);
}

}  // namespace Lumaris
