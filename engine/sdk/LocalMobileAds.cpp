/*
 * Answers each ad request with a failure, passed through SdkWorker instead of called on the spot,
 * so a caller gets the same kind of delayed answer as from a real service.
 */
#include "engine/sdk/LocalMobileAds.h"

#include "engine/sdk/SdkWorker.h"

namespace Engine {

void LocalMobileAds::Initialize(const std::vector<std::string>&, std::function<void(bool)> onInitialized) {
    SdkWorker::Post([onInitialized = std::move(onInitialized)] { onInitialized(false); });
}

void LocalMobileAds::Load(AdFormat, const std::string&,
                          std::function<void(std::optional<std::string>)> onLoaded) {
    SdkWorker::Post(
        [onLoaded = std::move(onLoaded)] { onLoaded(std::string("No ad network on this machine")); });
}

void LocalMobileAds::Show(AdFormat, AdShowListener listener) {
    // An empty callback would throw when called, so nothing is posted without one.
    if (listener.failedToShow) {
        SdkWorker::Post([failed = std::move(listener.failedToShow)] { failed("No ad is loaded"); });
    }
}

}  // namespace Engine
