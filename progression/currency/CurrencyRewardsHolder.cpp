/*
 * Sells a set of rewards through a currency button and remembers the purchase in a saved flag.
 * Awake decides whether the offer is shown and, if so, prepares the button, whose purchase event
 * leads to OnPurchased.
 */
#include "progression/currency/CurrencyRewardsHolder.h"

#include "core/save/SaveController.h"
#include "engine/scene/GameObject.h"

namespace Lumaris {

void CurrencyRewardsHolder::Awake() {
    InitializeComponents();
    save = SaveController::GetSaveObject<SimpleBoolSave>(SAVE_PREFIX + rewardID);
    const bool taken = save && save->Value();
    bool anyDisabled = false;
    for (const Engine::Ref<Reward>& reward : rewards) {
        if (Reward* live = reward.Get(); live && live->CheckDisableState()) {
            anyDisabled = true;
            break;
        }
    }
    // A saved purchase hides the offer only with disableAfterPurchase, while one reward reporting
    // its disable state is enough by itself.
    if ((disableAfterPurchase && taken) || anyDisabled) {
        gameObject()->SetActive(false);
        return;
    }
    if (UICurrencyButton* button = currencyButton.Get()) {
        button->Init(price.Price(), price.GetCurrencyType());
        button->Purchased.Add(this, &CurrencyRewardsHolder::OnPurchased);
    }
}

void CurrencyRewardsHolder::OnPurchased() {
    ApplyRewards();
    if (save) {
        // Stored for repeatable offers too, although Awake ignores it for them.
        save->SetValue(true);
    }
    if (disableAfterPurchase) {
        gameObject()->SetActive(false);
    }
    SaveController::MarkAsSaveIsRequired();
}

}  // namespace Lumaris
