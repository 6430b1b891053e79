#pragma once

#include <string>

#include "core/tween/TweenHandle.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Lumaris {

// A settings element on a UI button: it clicks through the button and can be selected by the gamepad.
class SettingsButtonBase : public Engine::Behaviour {
public:
    void Awake() override;
    // A settings element is clicked through the button on its object.
    std::string MissingReference() const override;

    virtual void Init() = 0;
    virtual void OnClick() = 0;
    virtual void Select() { IsSelected = true; }
    virtual void Deselect() { IsSelected = false; }

    Engine::RectTransform* RectTransform() const { return rectTransform.Get(); }
    Engine::Button* Button() const { return button.Get(); }

    bool IsSelected = false;

protected:
    // The toggles' highlight: shown at alpha 0 and faded to 0.2 over 0.2 s.
    static void ShowSelection(Engine::Image* selectionImage, TweenCaseHandle& fadeCase);
    // Hidden at alpha 0.
    static void HideSelection(Engine::Image* selectionImage, TweenCaseHandle& fadeCase);
    static void SetAlpha(Engine::Image* image, float alpha);
    // The base's need, else the toggle's state image when it has none.
    std::string MissingStateImage(const Engine::Ref<Engine::Image>& image) const;

private:
    void HandleClick() { OnClick(); }

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Button> button;
};

}  // namespace Lumaris
