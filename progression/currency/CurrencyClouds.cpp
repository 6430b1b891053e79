/*
 * Turns the currencies that have addToCloud set into cloud settings. CurrencyController::Init
 * hands this function to FloatingCloud, and the list is built afresh on each call; before Init
 * there are no currencies, so it is empty.
 */
#include "progression/currency/CurrencyClouds.h"

#include "engine/render/SpriteAtlas.h"
#include "progression/currency/CurrencyController.h"

namespace Lumaris {

std::vector<FloatingCloudSettings> CurrencyClouds::Settings() {
    std::vector<FloatingCloudSettings> settings;
    for (const Currency& currency : CurrencyController::Currencies()) {
        const FloatingCloudCase& cloud = currency.FloatingCloud();
        if (!cloud.addToCloud) {
            continue;
        }
        const std::string name = CurrencyTypeName(currency.Type());
        // A special prefab takes precedence, and the icon is then not looked up in the atlas.
        FloatingCloudSettings kind =
            cloud.specialPrefab ? FloatingCloudSettings(name, cloud.specialPrefab.Get())
                                : FloatingCloudSettings(name, Engine::SpriteAtlas::Find(currency.Icon()),
                                                        Engine::Vector2(100.0f, 100.0f));
        kind.SetAudio(cloud.appearAudioClip, cloud.collectAudioClip);
        settings.push_back(std::move(kind));
    }
    return settings;
}

}  // namespace Lumaris
