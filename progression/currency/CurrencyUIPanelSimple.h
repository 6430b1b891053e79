/*
 * Declares a self-contained balance display, set up in the scene and started by Awake or by an
 * explicit Init. Activate and Disable switch its updates on and off without changing what is
 * shown.
 */
#pragma once

#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/currency/CurrencyType.h"

namespace Lumaris {

class Currency;

// A balance: the currency's icon and its amount, redrawn on every change (the overlay's coin counter).
class CurrencyUIPanelSimple : public Engine::Behaviour {
public:
    CurrencyType currencyType = CurrencyType::Coins;
    // Read by both Activate and Disable, so keep it unchanged between the two.
    bool updateOnChange = true;
    bool useFormattedAmount = true;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Button> addButton;

    void Awake() override;
    void OnDestroy() override;

    // Does nothing once initialised (or while the currencies have not started).
    void Init();
    // Switches to another currency, even after initialisation, by unsubscribing from the present
    // one first.
    void Init(CurrencyType type);
    // Writes the text only; the next balance change replaces it while updates are on.
    void SetAmount(int amount, bool format);
    void Activate();
    void Disable();

    Engine::Text* Text() const { return text.Get(); }
    Engine::Image* Icon() const { return icon.Get(); }
    Engine::Button* AddButton() const { return addButton.Get(); }
    Currency* GetCurrency() const { return currency; }
    Engine::RectTransform* RectTransform() const { return rectTransformRef.Get(); }

private:
    void Redraw();
    void OnCurrencyChanged(Currency& changed, int difference);

    // Not owned, null until Init succeeds, and kept after Disable.
    Currency* currency = nullptr;
    Engine::Ref<Engine::RectTransform> rectTransformRef;
    bool isInitialized = false;
};

IRONPACT_REFLECT(CurrencyUIPanelSimple, currencyType, updateOnChange, useFormattedAmount, text, icon,
                 addButton)

}  // namespace Lumaris
