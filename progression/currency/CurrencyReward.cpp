/*
 * Shows the amounts of a currency reward and pays them out. Init fills the linked icons and texts
 * from the entries, and ApplyReward credits the same entries through the controller. The payout
 * runs either directly or inside a callback given to the flying cloud, which can come later.
 */
#include "progression/currency/CurrencyReward.h"

#include <memory>

#include "engine/render/SpriteAtlas.h"
#include "engine/util/Format.h"
#include "presentation/floating/FloatingCloud.h"
#include "progression/currency/Currency.h"
#include "progression/currency/CurrencyController.h"
#include "progression/currency/CurrencyHelper.h"

namespace Lumaris {

std::string CurrencyReward::CurrencyData::AmountText() const {
    const std::string number = formatTheNumber ? CurrencyHelper::Format(amount) : std::to_string(amount);
    return Engine::Format(textFormating.empty() ? "{0}" : textFormating, number);
}

void CurrencyReward::Init() {
    for (const CurrencyData& entry : currencies) {
        if (Engine::Image* image = entry.currencyImage.Get()) {
            // The controller is asked only for entries with a linked image, and must know their
            // currency by then.
            image->SetSprite(
                Engine::SpriteAtlas::Find(CurrencyController::GetCurrency(entry.currencyType).Icon()));
        }
        if (Engine::Text* text = entry.amountText.Get()) {
            text->SetText(entry.AmountText());
        }
    }
}

void CurrencyReward::ApplyReward() {
    const std::string cloud = CurrencyTypeName(currencyCloudType);
    // The cloud kind is looked up by the currency's name, such as "Coins".
    if (!spawnCurrencyCloud || !FloatingCloud::IsRegistered(cloud)) {
        AddAll();
        return;
    }
    // The cloud calls back once its first coin lands, or when it is cleared before that.
    auto added = std::make_shared<bool>(false);
    // Copied so that the payout does not depend on this reward still existing when the callback
    // runs.
    std::vector<CurrencyData> entries = currencies;
    FloatingCloud::SpawnCurrency(cloud, currencyCloudSpawnPoint.Get(), currencyCloudTargetPoint.Get(),
                                 cloudElementsAmount, "", [added, entries] {
                                     // The flag is shared by all copies of the callback and set
                                     // before the first Add, so a repeated or nested call pays
                                     // nothing more.
                                     if (*added) {
                                         return;
                                     }
                                     *added = true;
                                     for (const CurrencyData& entry : entries) {
                                         CurrencyController::Add(entry.currencyType, entry.amount);
                                     }
                                 });
}

void CurrencyReward::AddAll() const {
    for (const CurrencyData& entry : currencies) {
        CurrencyController::Add(entry.currencyType, entry.amount);
    }
}

}  // namespace Lumaris
