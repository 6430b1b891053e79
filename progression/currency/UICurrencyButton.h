/*
 * Declares a price button that is set up in two parts: the public fields are reflected settings,
 * and Init supplies the price and currency at run time. Until Init has run, currency is null and
 * enabling the button neither subscribes nor changes its look.
 */
#pragma once

#include <memory>

#include "core/callbacks/SimpleCallbacks.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteJson.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/currency/CurrencyType.h"

namespace Lumaris {

class Currency;

// A button with a price: usable only while the balance covers it (its text and icon dimmed otherwise);
// a click pays and raises Purchased.
class UICurrencyButton : public Engine::Behaviour {
public:
    // Picks which pair UpdateLook swaps on buttonImage, the two sprites or the two colours; the
    // other pair is then unused.
    enum class DisableMode { Sprite = 0, Color = 1 };
    static constexpr float DISABLED_ALPHA = 0.6f;

    // Init with a price alone uses this value; Init with a type overwrites it.
    CurrencyType currencyType = CurrencyType::Coins;
    DisableMode disableMode = DisableMode::Color;
    std::shared_ptr<Engine::Sprite> activeButtonSprite;
    std::shared_ptr<Engine::Sprite> disabledButtonSprite;
    Engine::Color activeButtonColor = Engine::Color::white;
    Engine::Color disabledButtonColor = Engine::Color::white;
    // Each of these references may stay empty; the code then skips the step that needs it.
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> buttonImage;
    Engine::Ref<Engine::Text> buttonText;
    Engine::Ref<Engine::Image> currencyImage;
    Engine::Ref<Engine::CanvasGroup> textAndIconCanvasGroup;

    SimpleCallback Purchased;

    void Init(int price);
    void Init(int price, CurrencyType type);
    void OnEnable() override;
    void OnDisable() override;
    int CurrentPrice() const { return currentPrice; }

private:
    void Subscribe();
    void Unsubscribe();
    void OnCurrencyChanged(Currency& changed, int difference);
    void UpdateLook();
    void OnClick();

    int currentPrice = 0;
    Currency* currency = nullptr;
    bool isSubscribed = false;
    // Never reset, so the one handler serves through disabling and later Init calls.
    bool clickAdded = false;
};

IRONPACT_ENUM(UICurrencyButton::DisableMode, Sprite, Color)
IRONPACT_REFLECT(UICurrencyButton, currencyType, disableMode, activeButtonSprite, disabledButtonSprite,
                 activeButtonColor, disabledButtonColor, button, buttonImage, buttonText, currencyImage,
                 textAndIconCanvasGroup)

}  // namespace Lumaris
