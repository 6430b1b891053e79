/*
 * Forwards the engine's frame and focus callbacks to the static AdsManager, which has neither
 * itself.
 */
#include "services/ads/AdEventExecutor.h"

#include "services/ads/AdsManager.h"

namespace Lumaris {

void AdEventExecutor::Update() {
    AdsManager::Update();
}

void AdEventExecutor::OnApplicationFocus(bool hasFocus) {
    AdsManager::AppStateChanged.Invoke(hasFocus);
}

}  // namespace Lumaris
