#pragma once

#include <string>

#include "core/tween/TweenHandle.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Lumaris::Ironpact {

class IHealth;

// A unit's world-space health bar. At initialisation the bar leaves the unit's hierarchy and lives at
// the scene root, so the unit's turns never tilt it; the owner moves it each step with FollowUpdate.
// The fill drops at once while a lighter trail behind it shrinks to the new value. The badge beside it
// shows the unit's level, or, for level -1 (the player), the shield is hidden and the text shows the
// rounded health. Fades run on real time, so a paused or slowed game still shows them through.
class HealthbarBehaviour : public Engine::Behaviour {
public:
    static constexpr int HEALTH_NUMBER_LEVEL = -1;
    static constexpr float MASK_DURATION = 0.3f;
    static constexpr float PANEL_FADE_DURATION = 0.5f;
    static constexpr float BAR_FADE_DURATION = 0.3f;

    Engine::Ref<Engine::Transform> healthBarTransform;
    Engine::Vector3 healthbarOffset{0.0f, 2.5f, 0.0f};
    Engine::Ref<Engine::CanvasGroup> healthBarCanvasGroup;
    Engine::Ref<Engine::Image> healthFillImage;
    Engine::Ref<Engine::Image> maskFillImage;
    Engine::Ref<Engine::Text> healthText;
    Engine::Ref<Engine::Image> shieldImage;
    Engine::Color standartHealthbarColor = Engine::Color::red;
    Engine::Color specialHealthbarColor = Engine::Color::yellow;
    Engine::Color standartShieldColor = Engine::Color::white;
    Engine::Color specialShieldColor = Engine::Color::yellow;

    // The health is read on every redraw, so it must outlive the bar's use (its owner destroys the bar
    // when it goes).
    void Initialise(Engine::Transform* parentTransform, const IHealth* targetHealth, bool showAlways,
                    const Engine::Vector3& defaultOffset, int level, bool isSpecial);
    void RedrawHealth();
    // Ignored before Initialise (owners may report their first health before the bar is set up) and
    // once the bar is disabled.
    void OnHealthChanged();
    void FollowUpdate();
    void EnableBar();
    void DisableBar();
    void ForceDisable();
    void Destroy();

    Engine::Transform* HealthBarTransform() const { return healthBarTransform.Get(); }
    const Engine::Vector3& HealthbarOffset() const { return healthbarOffset; }
    void SetOffset(const Engine::Vector3& offset) { defaultOffset = offset; }

    bool IsInitialised() const { return isInitialised; }
    bool IsPanelActive() const { return isPanelActive; }
    bool IsDisabled() const { return isDisabled; }
    int Level() const { return level; }

    // Current over maximum; 0 when the maximum is not positive.
    static float HealthRatio(const IHealth& health);
    // The number shown for level -1: the health rounded half away from zero, as a whole number.
    static std::string FormatHealth(float health);

    void OnDestroy() override;

private:
    void ShowHealthText();
    void FadePanel(float alpha, float duration);
    void SetBarObjectActive(bool active);

    const IHealth* targetHealth = nullptr;
    Engine::Ref<Engine::Transform> parentTransform;
    bool showAlways = false;
    Engine::Vector3 defaultOffset{0.0f};
    bool isInitialised = false;
    bool isPanelActive = false;
    bool isDisabled = false;
    int level = 0;
    TweenCaseHandle maskTweenCase;
    TweenCaseHandle panelTweenCase;
};
IRONPACT_REFLECT(HealthbarBehaviour, healthBarTransform, healthbarOffset, healthBarCanvasGroup,
                 healthFillImage, maskFillImage, healthText, shieldImage, standartHealthbarColor,
                 specialHealthbarColor, standartShieldColor, specialShieldColor)

}  // namespace Lumaris::Ironpact
