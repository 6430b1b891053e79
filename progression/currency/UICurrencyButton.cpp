/*
 * Ties a button to one currency and keeps its look in step with the balance. Init picks the
 * currency, stores the price and subscribes; from then on a change of that balance leads to
 * UpdateLook, which compares it with the price. Disabling drops the subscription, so OnEnable
 * subscribes again and redraws for changes missed meanwhile. A click takes its own path through
 * OnClick, which asks CurrencyController again before it pays.
 */
#include "progression/currency/UICurrencyButton.h"

#include "engine/render/SpriteAtlas.h"
#include "presentation/audio/AudioController.h"
#include "presentation/haptic/Haptic.h"
#include "progression/currency/Currency.h"
#include "progression/currency/CurrencyController.h"
#include "progression/currency/CurrencyHelper.h"

namespace Lumaris {

void UICurrencyButton::Init(int price) {
    Init(price, currencyType);
}

void UICurrencyButton::Init(int price, CurrencyType type) {
    currencyType = type;
    currency = &CurrencyController::GetCurrency(type);
    // Init may run again for a new price, but the click handler must be added once: with two
    // handlers one click would pay twice.
    if (Engine::Button* own = button.Get(); own && !clickAdded) {
        own->onClick.Add([this] { OnClick(); });
        clickAdded = true;
    }
    currentPrice = price;
    if (Engine::Image* icon = currencyImage.Get()) {
        icon->SetSprite(Engine::SpriteAtlas::Find(currency->Icon()));
    }
    if (Engine::Text* text = buttonText.Get()) {
        text->SetText(CurrencyHelper::Format(price));
    }
    Subscribe();
    UpdateLook();
}

void UICurrencyButton::OnEnable() {
    Subscribe();
    if (currency) {
        UpdateLook();
    }
}

void UICurrencyButton::OnDisable() {
    Unsubscribe();
}

void UICurrencyButton::Subscribe() {
    // Init and OnEnable both come here, in either order; before the first Init there is no
    // currency yet, and OnEnable leaves the subscription to Init.
    if (isSubscribed || !currency) {
        return;
    }
    currency->OnCurrencyChanged.Add(this, &UICurrencyButton::OnCurrencyChanged);
    isSubscribed = true;
}

// The currencies may be gone already when the button goes with its scene.
void UICurrencyButton::Unsubscribe() {
    if (isSubscribed && CurrencyController::IsInitialized()) {
        CurrencyController::GetCurrency(currencyType)
            .OnCurrencyChanged.Remove(this, &UICurrencyButton::OnCurrencyChanged);
    }
    isSubscribed = false;
}

void UICurrencyButton::OnCurrencyChanged(Currency&, int) {
    UpdateLook();
}

void UICurrencyButton::UpdateLook() {
    // A balance equal to the price is enough: 50 pays for a price of 50, 49 does not.
    const bool affordable = currency && currency->Amount() >= currentPrice;
    if (Engine::Button* own = button.Get()) {
        own->SetInteractable(affordable);
    }
    if (Engine::CanvasGroup* group = textAndIconCanvasGroup.Get()) {
        group->SetAlpha(affordable ? 1.0f : DISABLED_ALPHA);
    }
    Engine::Image* image = buttonImage.Get();
    if (!image) {
        return;
    }
    if (disableMode == DisableMode::Color) {
        image->SetColor(affordable ? activeButtonColor : disabledButtonColor);
    } else {
        image->SetSprite(affordable ? activeButtonSprite : disabledButtonSprite);
    }
}

void UICurrencyButton::OnClick() {
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->buttonSound, 1.0f, 1.0f);
    }
    if (!CurrencyController::HasAmount(currencyType, currentPrice)) {
        return;
    }
    // Payment comes before Purchased, so listeners already see the reduced balance: 80 with a
    // price of 50 leaves 30.
    CurrencyController::Substract(currencyType, currentPrice);
    Purchased.Invoke();
}

}  // namespace Lumaris
