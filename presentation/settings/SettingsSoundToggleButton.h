#pragma once

#include <memory>
#include <vector>
#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteJson.h"
#include "presentation/audio/AudioType.h"
#include "presentation/settings/SettingsButtonBase.h"

namespace Lumaris {

// Switches one audio type, or every type when universal, between full volume and silence.
class SettingsSoundToggleButton : public SettingsButtonBase {
public:
    bool universal = false;
    AudioType type = AudioType::Sound;
    Engine::Ref<Engine::Image> imageRef;
    Engine::Ref<Engine::Image> selectionImage;
    std::shared_ptr<Engine::Sprite> activeSprite;
    std::shared_ptr<Engine::Sprite> disableSprite;

    std::string MissingReference() const override;
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;
    void Select() override;
    void Deselect() override;

    // Universal: every listed type is at full volume; else the own type is.
    bool GetState() const;
    // Full volume for true, silence for false.
    void SetState(bool state);
    void Redraw();
    bool IsActive() const { return isActive; }

private:
    void OnVolumeChanged(AudioType changedType, float volume);

    bool isActive = true;
    std::vector<AudioType> availableAudioTypes;
    TweenCaseHandle selectionFadeCase;
};

// In files the audio type is "audioType", since "type" names the component there.
IRONPACT_REFLECT_FIELDS(SettingsSoundToggleButton,
                        Engine::Field("universal", &SettingsSoundToggleButton::universal),
                        Engine::Field("audioType", &SettingsSoundToggleButton::type),
                        Engine::Field("imageRef", &SettingsSoundToggleButton::imageRef),
                        Engine::Field("selectionImage", &SettingsSoundToggleButton::selectionImage),
                        Engine::Field("activeSprite", &SettingsSoundToggleButton::activeSprite),
                        Engine::Field("disableSprite", &SettingsSoundToggleButton::disableSprite))

}  // namespace Lumaris
