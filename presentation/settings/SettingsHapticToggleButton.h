/*
 * Declares a toggle that keeps a copy of the haptic state for drawing and leaves the real switch
 * to the service.
 */
#pragma once

#include <memory>
#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteJson.h"
#include "presentation/settings/SettingsButtonBase.h"

namespace Lumaris {

// Switches vibration on and off; shows the live switch through the haptic service's event.
class SettingsHapticToggleButton : public SettingsButtonBase {
public:
    // Required: MissingReference reports it when it is not set.
    Engine::Ref<Engine::Image> imageRef;
    // Optional: without it, selecting changes only IsSelected.
    Engine::Ref<Engine::Image> selectionImage;
    std::shared_ptr<Engine::Sprite> activeSprite;
    std::shared_ptr<Engine::Sprite> disableSprite;

    std::string MissingReference() const override { return MissingStateImage(imageRef); }
    void Init() override {}
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;
    void Select() override;
    void Deselect() override;

    void Redraw();
    bool IsActive() const { return isActive; }

private:
    void OnStateChanged(bool state);

    // Last state read from the service; OnClick requests its opposite, and OnEnable replaces the
    // initial value.
    bool isActive = true;
    // Kept between calls so that the next Select or Deselect can stop a fade still running.
    TweenCaseHandle selectionFadeCase;
};

IRONPACT_REFLECT(SettingsHapticToggleButton, imageRef, selectionImage, activeSprite, disableSprite)

}  // namespace Lumaris
