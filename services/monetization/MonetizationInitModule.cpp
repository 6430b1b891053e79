/*
 * Brings monetization up from one settings record: flags first, then the links, then the ads
 * manager, which can therefore already read the flags.
 */
#include "services/monetization/MonetizationInitModule.h"

#include "core/extensions/Core.h"
#include "presentation/settings/MonetizationLinks.h"
#include "services/ads/AdsManager.h"
#include "services/monetization/Monetization.h"

namespace Lumaris {

void MonetizationInitModule::CreateComponent() {
    const MonetizationSettings* record = settings.Get();
    Monetization::Init(record);
    // The provider reads the flag at every call, so a later SetIsActive is seen too.
    Core::SetMonetizationActiveProvider([] { return Monetization::IsActive(); });
    if (record) {
        MonetizationLinks::Set({record->isModuleActive, record->privacyLink, record->termsOfUseLink});
    }
    AdsManager::Init(record);
}

}  // namespace Lumaris
