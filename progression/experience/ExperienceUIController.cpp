/*
 * Draws the experience bar and plays its gain animation. A gain enters through
 * PlayXpGainedAnimation, which passes the stars to the stars manager; each OnStarHitted moves the
 * back fill one step, and the closing callback runs UpdateUI, which waits, fills the bar, counts
 * the text and ends in OnFillEnded. Points and level are read from ExperienceController when
 * needed, and only the last shown points and the star progress are kept here. Init has to come
 * first, because without a controller UpdateUI does nothing and FillFraction is 0. Tween callbacks
 * hold a Ref and look the bar up again before touching it.
 */
#include "progression/experience/ExperienceUIController.h"

#include <algorithm>
#include <cmath>

#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Format.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/ExperienceStarsManager.h"

namespace Lumaris::Ironpact {
namespace {

// An unset image is skipped, so a bar with only some of its parts assigned still updates the
// others.
void SetFill(const Engine::Ref<SlicedFilledImage>& image, float amount) {
    if (SlicedFilledImage* own = image.Get()) {
        own->SetFillAmount(amount);
    }
}

void SetLabel(const Engine::Ref<Engine::Text>& label, std::string text) {
    if (Engine::Text* own = label.Get()) {
        own->SetText(std::move(text));
    }
}

}  // namespace

// The controller is stored before UpdateUI runs, since UpdateUI returns at once without it. The
// first draw is instant, so the bar opens at its present value with no animation.
void ExperienceUIController::Init(ExperienceController* controller) {
    expController = controller;
    if (ExperienceStarsManager* stars = starsManager.Get()) {
        stars->Initialise(this);
    }
    UpdateUI(true);
}

// With thresholds 100 and 250 and 160 points, this gives (160 - 100) / (250 - 100) = 0.4. Points
// outside the two thresholds are clamped to an empty or a full bar.
float ExperienceUIController::FillFraction() const {
    const ExperienceController* controller = expController.Get();
    if (!controller) {
        return 0.0f;
    }
    const int a = controller->CurrentLevelData().ExperienceRequired();
    const int b = controller->NextLevelData().ExperienceRequired();
    // Equal thresholds would make the division below divide by zero.
    if (a == b) {
        return 0.0f;
    }
    const float p = static_cast<float>(ExperienceController::ExperiencePoints());
    return std::clamp((p - static_cast<float>(a)) / static_cast<float>(b - a), 0.0f, 1.0f);
}

// The text counts points inside the level, not the total: with thresholds 100 and 250 and 160
// points it reads "60/150". Without a controller nothing is drawn and onComplete is not called.
void ExperienceUIController::UpdateUI(bool instantly, std::function<void()> onComplete) {
    const ExperienceController* controller = expController.Get();
    if (!controller) {
        return;
    }
    const int a = controller->CurrentLevelData().ExperienceRequired();
    const int b = controller->NextLevelData().ExperienceRequired();
    const int gained = ExperienceController::ExperiencePoints() - a;
    const int span = b - a;
    const float fill = FillFraction();
    if (instantly) {
        SetFill(expProgressFillImage, fill);
        SetFill(expProgressBackFillImage, fill);
        ShowBackFill(false);
        SetLabel(expLevelText, std::to_string(ExperienceController::CurrentLevel()));
        SetLabel(expProgressText, std::to_string(gained) + "/" + std::to_string(span));
        if (onComplete) {
            onComplete();
        }
    } else {
        // The level label is left alone on this path; OnFillEnded writes it. displayedExpPoints
        // still holds the previously shown count here, which is where the counting text starts.
        RunFillAnimation(fill, static_cast<float>(span), displayedExpPoints, gained, std::move(onComplete));
    }
    // Stored when the animation is requested, not when it ends, so DisplayedExpPoints already
    // gives the new count while the text is still running.
    displayedExpPoints = gained;
}

// The values are captured now and used after FILL_DELAY, so points gained during the wait do not
// change this run's end values.
void ExperienceUIController::RunFillAnimation(float newFillAmount, float requiredExp, int displayed,
                                              int current, std::function<void()> onComplete) {
    Engine::Ref<ExperienceUIController> self = this;
    delayCase = Tween::DelayedCall(FILL_DELAY, [self, newFillAmount, requiredExp, displayed, current,
                                                onComplete = std::move(onComplete)] {
        if (ExperienceUIController* live = self.Get()) {
            live->StartFill(newFillAmount, requiredExp, displayed, current, onComplete);
        }
    });
}

void ExperienceUIController::StartFill(float newFillAmount, float requiredExp, int displayed, int current,
                                       std::function<void()> onComplete) {
    Engine::Ref<ExperienceUIController> self = this;
    // The fill starts from what the image shows at this moment. With no image both ends are
    // newFillAmount, and the tween serves only to time the completion.
    const SlicedFilledImage* main = expProgressFillImage.Get();
    fillCase.KillActive();
    fillCase = Tween::DoFloat(main ? main->fillAmount() : newFillAmount, newFillAmount, FILL_DURATION,
                              [self](float value) {
                                  if (ExperienceUIController* live = self.Get()) {
                                      SetFill(live->expProgressFillImage, value);
                                  }
                              })
                   .SetEasing(Ease::Type::SineIn)
                   .OnComplete([self, onComplete = std::move(onComplete)] {
                       if (ExperienceUIController* live = self.Get()) {
                           live->OnFillEnded();
                       }
                       // Outside the check on the bar, so the caller is told of the end even if
                       // the bar has gone meanwhile.
                       if (onComplete) {
                           onComplete();
                       }
                   });
    const std::string span = Engine::ToText(requiredExp);
    countCase.KillActive();
    countCase =
        Tween::DoFloat(static_cast<float>(displayed), static_cast<float>(current), FILL_DURATION,
                       [self, span](float value) {
                           if (ExperienceUIController* live = self.Get()) {
                               // The tweened value is cut to a whole number: on the way from 20 to
                               // 60, a value of 37.9 shows as 37.
                               SetLabel(live->expProgressText,
                                        std::to_string(static_cast<int>(std::trunc(value))) + "/" + span);
                           }
                       })
            .SetEasing(Ease::Type::SineIn);
}

// The level number changes only now, so a level-up reads as the bar running into the new level.
void ExperienceUIController::OnFillEnded() {
    SetLabel(expLevelText, std::to_string(ExperienceController::CurrentLevel()));
    if (SlicedFilledImage* main = expProgressFillImage.Get()) {
        // The hidden back fill is brought level with the main one, so the first star of the next
        // gain pushes it on from the bar's real position.
        SetFill(expProgressBackFillImage, main->fillAmount());
    }
    ShowBackFill(false);
}

// The points must already include the gain when this is called: the target is computed from them
// here, while the main image still shows the old fill. These two values are the ends between which
// the stars move the back fill.
void ExperienceUIController::PlayXpGainedAnimation(int starsAmount, const Engine::Vector3& worldPos,
                                                   std::function<void()> onComplete) {
    hittedStarsAmount = 0;
    fixedStarsAmount = starsAmount;
    targetFillAmount = FillFraction();
    const SlicedFilledImage* main = expProgressFillImage.Get();
    currentFillAmount = main ? main->fillAmount() : 0.0f;
    Engine::Ref<ExperienceUIController> self = this;
    auto afterStars = [self, onComplete = std::move(onComplete)] {
        if (ExperienceUIController* live = self.Get()) {
            live->UpdateUI(false, onComplete);
        }
    };
    if (ExperienceStarsManager* stars = starsManager.Get()) {
        stars->PlayXpGainedAnimation(starsAmount, worldPos, std::move(afterStars));
    } else {
        // With no stars manager the flight is skipped and the bar goes straight to its delayed
        // fill.
        afterStars();
    }
}

// Called once for each star that lands. With 5 stars and a fill going from 0.2 to 0.7, the second
// star gives a share of 0.4 and a step target of 0.2 + 0.5 * 0.4 = 0.4. The share is clamped, so
// extra hits cannot push past the target.
void ExperienceUIController::OnStarHitted() {
    ++hittedStarsAmount;
    whiteFillbarCase.KillActive();
    ShowBackFill(true);
    const float share =
        fixedStarsAmount == 0
            ? 0.0f
            : std::clamp(static_cast<float>(hittedStarsAmount) / static_cast<float>(fixedStarsAmount), 0.0f,
                         1.0f);
    const SlicedFilledImage* back = expProgressBackFillImage.Get();
    Engine::Ref<ExperienceUIController> self = this;
    // Starts from the back fill's present amount, so a star landing before the previous step has
    // finished continues from there without a jump.
    whiteFillbarCase = Tween::DoFloat(back ? back->fillAmount() : 0.0f,
                                      currentFillAmount + (targetFillAmount - currentFillAmount) * share,
                                      BACK_FILL_STEP_DURATION,
                                      [self](float value) {
                                          if (ExperienceUIController* live = self.Get()) {
                                              SetFill(live->expProgressBackFillImage, value);
                                          }
                                      })
                           .SetEasing(Ease::Type::SineIn);
}

void ExperienceUIController::ShowBackFill(bool active) {
    if (SlicedFilledImage* back = expProgressBackFillImage.Get()) {
        back->gameObject()->SetActive(active);
    }
}

// Only the back fill step stops on disabling; the delayed call, the fill and the count are stopped
// in OnDestroy.
void ExperienceUIController::OnDisable() {
    whiteFillbarCase.KillActive();
}

void ExperienceUIController::OnDestroy() {
    delayCase.KillActive();
    fillCase.KillActive();
    countCase.KillActive();
}

}  // namespace Lumaris::Ironpact
