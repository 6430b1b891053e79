/*
 * Holds the one current implementation of each service and lets callers fetch or replace it. The
 * public getters and setters only choose a member of Services; Get and Set do the work under one
 * mutex. Local implementations are in place from the start, and Set ignores null, so a getter does
 * not return null.
 */
#include "engine/sdk/Sdk.h"

#include <mutex>

#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/LocalConsent.h"
#include "engine/sdk/LocalMobileAds.h"

namespace Engine {
namespace {

struct Services {
    std::shared_ptr<IMobileAds> mobileAds = std::make_shared<LocalMobileAds>();
    std::shared_ptr<ILegacyVideoAds> legacyVideoAds = std::make_shared<LocalLegacyVideoAds>();
    std::shared_ptr<IConsent> consent = std::make_shared<LocalConsent>();
    std::shared_ptr<IAnalytics> analytics = std::make_shared<LocalAnalytics>();
    std::shared_ptr<IPushService> push = std::make_shared<LocalPushService>();
    std::shared_ptr<INativeBridge> bridge = std::make_shared<LocalNativeBridge>();
    std::shared_ptr<IStoreUpdate> store = std::make_shared<LocalStoreUpdate>();
};

std::mutex mutex;

Services& Current() {
    // Built on first use, which happens under the mutex, so the constructors of the local services
    // must not call back into Sdk: the mutex is not recursive.
    static Services services;
    return services;
}

template <typename T>
std::shared_ptr<T> Get(std::shared_ptr<T> Services::*member) {
    std::lock_guard lock(mutex);
    // Returns a copy of the pointer made under the lock, so a caller's service stays alive even if
    // another thread replaces it right after.
    return Current().*member;
}

template <typename T>
void Set(std::shared_ptr<T> Services::*member, std::shared_ptr<T> service) {
    std::lock_guard lock(mutex);
    if (service) {
        // If this drops the last reference to the old service, its destructor runs with the mutex
        // held and must not call Sdk either.
        Current().*member = std::move(service);
    }
}

}  // namespace

std::shared_ptr<IMobileAds> Sdk::MobileAds() {
    return Get(&Services::mobileAds);
}
std::shared_ptr<ILegacyVideoAds> Sdk::LegacyVideoAds() {
    return Get(&Services::legacyVideoAds);
}
std::shared_ptr<IConsent> Sdk::Consent() {
    return Get(&Services::consent);
}
std::shared_ptr<IAnalytics> Sdk::Analytics() {
    return Get(&Services::analytics);
}
std::shared_ptr<IPushService> Sdk::Push() {
    return Get(&Services::push);
}
std::shared_ptr<INativeBridge> Sdk::Bridge() {
    return Get(&Services::bridge);
}
std::shared_ptr<IStoreUpdate> Sdk::Store() {
    return Get(&Services::store);
}

void Sdk::SetMobileAds(std::shared_ptr<IMobileAds> service) {
    Set(&Services::mobileAds, std::move(service));
}
void Sdk::SetLegacyVideoAds(std::shared_ptr<ILegacyVideoAds> service) {
    Set(&Services::legacyVideoAds, std::move(service));
}
void Sdk::SetConsent(std::shared_ptr<IConsent> service) {
    Set(&Services::consent, std::move(service));
}
void Sdk::SetAnalytics(std::shared_ptr<IAnalytics> service) {
    Set(&Services::analytics, std::move(service));
}
void Sdk::SetPush(std::shared_ptr<IPushService> service) {
    Set(&Services::push, std::move(service));
}
void Sdk::SetBridge(std::shared_ptr<INativeBridge> service) {
    Set(&Services::bridge, std::move(service));
}
void Sdk::SetStore(std::shared_ptr<IStoreUpdate> service) {
    Set(&Services::store, std::move(service));
}

void Sdk::Reset() {
    std::lock_guard lock(mutex);
    // Puts new local services in place, so state kept in the old objects, such as the push
    // service's started flag, is lost. Callers that still hold an old pointer go on using the old
    // object.
    Current() = Services{};
}

}  // namespace Engine
