#pragma once

#include <memory>

#include "engine/sdk/Analytics.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/LegacyVideoAds.h"
#include "engine/sdk/MobileAds.h"
#include "engine/sdk/NativeBridge.h"
#include "engine/sdk/PushService.h"
#include "engine/sdk/StoreUpdate.h"

namespace Engine {

// The outside services in use: the machine's local back ends unless a test put a simulation in place.
// Set them before the game starts using them; they are shared so a late answer never outlives its service.
class Sdk {
public:
    static std::shared_ptr<IMobileAds> MobileAds();
    static std::shared_ptr<ILegacyVideoAds> LegacyVideoAds();
    static std::shared_ptr<IConsent> Consent();
    static std::shared_ptr<IAnalytics> Analytics();
    static std::shared_ptr<IPushService> Push();
    static std::shared_ptr<INativeBridge> Bridge();
    static std::shared_ptr<IStoreUpdate> Store();

    static void SetMobileAds(std::shared_ptr<IMobileAds> service);
    static void SetLegacyVideoAds(std::shared_ptr<ILegacyVideoAds> service);
    static void SetConsent(std::shared_ptr<IConsent> service);
    static void SetAnalytics(std::shared_ptr<IAnalytics> service);
    static void SetPush(std::shared_ptr<IPushService> service);
    static void SetBridge(std::shared_ptr<INativeBridge> service);
    static void SetStore(std::shared_ptr<IStoreUpdate> service);
    // Back to the local back ends.
    static void Reset();
};

}  // namespace Engine
