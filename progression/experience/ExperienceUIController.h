#pragma once

#include <functional>

#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/ui/SlicedFilledImage.h"

namespace Lumaris::Ironpact {

class ExperienceController;
class ExperienceStarsManager;

// The main menu's experience bar: the level number, the fill from this level's threshold to the next
// and "gained/span". A gain first flies stars into the bar's icon, each pushing a white back fill a
// step; once the last has landed the bar fills and counts up, and the level number changes at the end.
class ExperienceUIController : public Engine::Behaviour {
public:
    static constexpr float FILL_DELAY = 0.5f;
    static constexpr float FILL_DURATION = 0.3f;
    static constexpr float BACK_FILL_STEP_DURATION = 0.1f;

    Engine::Ref<SlicedFilledImage> expProgressFillImage;
    Engine::Ref<SlicedFilledImage> expProgressBackFillImage;
    Engine::Ref<Engine::Text> expLevelText;
    Engine::Ref<Engine::Text> expProgressText;
    Engine::Ref<Engine::RectTransform> starsHolder;
    Engine::Ref<ExperienceStarsManager> starsManager;

    void Init(ExperienceController* controller);
    void PlayXpGainedAnimation(int starsAmount, const Engine::Vector3& worldPos,
                               std::function<void()> onComplete);
    void UpdateUI(bool instantly, std::function<void()> onComplete = {});
    void OnStarHitted();
    void RunFillAnimation(float newFillAmount, float requiredExp, int displayed, int current,
                          std::function<void()> onComplete);
    void OnDisable() override;
    void OnDestroy() override;

    // (points - a) / (b - a) clamped, 0 when a level spans nothing (past the table).
    float FillFraction() const;
    int DisplayedExpPoints() const { return displayedExpPoints; }

private:
    void StartFill(float newFillAmount, float requiredExp, int displayed, int current,
                   std::function<void()> onComplete);
    void OnFillEnded();
    void ShowBackFill(bool active);

    Engine::Ref<ExperienceController> expController;
    int displayedExpPoints = 0;
    int hittedStarsAmount = 0;
    int fixedStarsAmount = 0;
    float currentFillAmount = 0.0f;
    float targetFillAmount = 0.0f;
    TweenCaseHandle whiteFillbarCase;
    TweenCaseHandle fillCase;
    TweenCaseHandle countCase;
    TweenCaseHandle delayCase;
};

IRONPACT_REFLECT(ExperienceUIController, expProgressFillImage, expProgressBackFillImage, expLevelText,
                 expProgressText, starsHolder, starsManager)

}  // namespace Lumaris::Ironpact
