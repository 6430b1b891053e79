/*
 * Runs a button that gives its reward either for a rewarded video or for in-game currency, and
 * reports the outcome as true or false through one callback. The mode is not stored: redraws and
 * clicks ask PaysWithCurrency again, so they follow the current ads settings. Initialise connects
 * the click and the currency event, and Clear disconnects them and hides the button.
 */
#include "services/rewards/RewardedVideoButton.h"

#include "engine/render/SpriteAtlas.h"
#include "presentation/audio/AudioController.h"
#include "progression/currency/Currency.h"
#include "progression/currency/CurrencyController.h"
#include "services/ads/AdsManager.h"

namespace Lumaris {

// With no settings at all the button keeps the ad look, and a click is answered "no" by the manager.
bool RewardedVideoButton::PaysWithCurrency() {
    const AdsSettings* settings = AdsManager::Settings();
    // Currency replaces the video when the rewarded video provider is set to Disable.
    return settings && settings->rewardedVideoType == AdProvider::Disable;
}

void RewardedVideoButton::Initialise(std::function<void(bool)> callback, CurrencyPrice price) {
    completeCallback = std::move(callback);
    currencyPrice = price;
    button = gameObject()->GetComponent<Engine::Button>();
    if (Engine::Button* live = button.Get()) {
        live->onClick.Add([this] { OnButtonClicked(); });
    }
    currency = &CurrencyController::GetCurrency(currencyPrice.GetCurrencyType());
    // Keeps the price display current as the balance changes. The matching Remove is in Clear,
    // which needs the same currency pointer.
    currency->OnCurrencyChanged.Add(this, &RewardedVideoButton::OnCurrencyChanged);
    isInitialised = true;
    Redraw();
}

void RewardedVideoButton::Redraw() {
    const auto setActive = [](const Engine::Ref<Engine::GameObject>& object, bool active) {
        if (Engine::GameObject* live = object.Get()) {
            live->SetActive(active);
        }
    };
    const bool currencyMode = PaysWithCurrency();
    setActive(adsContentObject, !currencyMode);
    setActive(currencyContentObject, currencyMode);
    std::shared_ptr<Engine::Sprite> background = activeBackgroundSprite;
    if (currencyMode) {
        if (Engine::Image* icon = currencyIconImage.Get(); icon && currency) {
            icon->SetSprite(Engine::SpriteAtlas::Find(currency->Icon()));
        }
        if (Engine::Text* text = currencyText.Get()) {
            text->SetText(currencyPrice.FormattedPrice());
        }
        // Too little currency changes just the background; the button stays clickable, and a click
        // then reports false.
        if (!CurrencyController::HasAmount(currencyPrice.GetCurrencyType(), currencyPrice.Price())) {
            background = blockedBackgroundSprite;
        }
    }
    if (Engine::Image* image = backgroundImage.Get()) {
        image->SetSprite(background);
    }
}

void RewardedVideoButton::OnCurrencyChanged(Currency&, int) {
    // Balance changes do not matter in video mode, where no price is shown.
    if (isInitialised && PaysWithCurrency()) {
        Redraw();
    }
}

void RewardedVideoButton::OnButtonClicked() {
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->buttonSound, 1.0f, 1.0f);
    }
    if (!PaysWithCurrency()) {
        // The video may outlast the button, so the callback holds a Ref and checks it. It also
        // checks the callback, which Clear may have emptied in the meantime.
        const Engine::Ref<RewardedVideoButton> self(this);
        AdsManager::ShowRewardBasedVideo(
            [self](bool watched) {
                RewardedVideoButton* live = self.Get();
                if (live && live->completeCallback) {
                    live->completeCallback(watched);
                }
            },
            true);
        return;
    }
    // The result is kept before the money is taken. With a balance of 150 and a price of 100,
    // asking again after the payment would compare 50 with 100 and wrongly report a failure.
    const bool paid = CurrencyController::HasAmount(currencyPrice.GetCurrencyType(), currencyPrice.Price());
    if (paid) {
        CurrencyController::Substract(currencyPrice.GetCurrencyType(), currencyPrice.Price());
    }
    if (completeCallback) {
        completeCallback(paid);
    }
}

void RewardedVideoButton::Clear() {
    completeCallback = nullptr;
    currencyPrice = CurrencyPrice();
    isInitialised = false;
    if (currency) {
        currency->OnCurrencyChanged.Remove(this, &RewardedVideoButton::OnCurrencyChanged);
        currency = nullptr;
    }
    if (Engine::Button* live = button.Get()) {
        // Removes every listener of the button, including any added by other code, because the
        // click handler was added as a lambda.
        live->onClick.Clear();
    }
    gameObject()->SetActive(false);
}

}  // namespace Lumaris
