/*
 * Declares a scene behaviour that keeps two kinds of state apart: the public references and
 * sprites, which are registered for reflection, and the private payment state, which isn't. The
 * price and the completion callback come in through Initialise, so an object that only has its
 * reflected fields filled has neither yet.
 */
#pragma once

#include <memory>

#include "core/callbacks/SimpleCallbacks.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteJson.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/currency/CurrencyPrice.h"

namespace Lumaris {

class Currency;

// Pays for something with a rewarded video or, when no rewarded-video provider is configured, with currency.
class RewardedVideoButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> backgroundImage;
    std::shared_ptr<Engine::Sprite> activeBackgroundSprite;
    std::shared_ptr<Engine::Sprite> blockedBackgroundSprite;
    Engine::Ref<Engine::GameObject> adsContentObject;
    Engine::Ref<Engine::GameObject> currencyContentObject;
    Engine::Ref<Engine::Image> currencyIconImage;
    Engine::Ref<Engine::Text> currencyText;

    // Get() can give null when the reference has no live object, so test the result before using
    // it.
    Engine::Button* Button() const { return button.Get(); }

    // `completeCallback` hears whether the thing was paid for.
    void Initialise(std::function<void(bool)> completeCallback, CurrencyPrice currencyPrice);
    void Redraw();
    void Clear();
    void OnButtonClicked();

private:
    void OnCurrencyChanged(Currency& currency, int difference);
    static bool PaysWithCurrency();

    Engine::Ref<Engine::Button> button;
    CurrencyPrice currencyPrice;
    std::function<void(bool)> completeCallback;
    bool isInitialised = false;
    // A plain pointer: this class doesn't own the currency, and null is the starting value.
    Currency* currency = nullptr;
};

IRONPACT_REFLECT(RewardedVideoButton, backgroundImage, activeBackgroundSprite, blockedBackgroundSprite,
                 adsContentObject, currencyContentObject, currencyIconImage, currencyText)

}  // namespace Lumaris
