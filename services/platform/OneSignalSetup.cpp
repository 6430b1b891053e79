/*
 * Initializes push notifications at start, then asks for the notification permission where the
 * system requires it at run time. The permission step is skipped without an activity and merely
 * logs when the permission is already granted.
 */
#include "services/platform/OneSignalSetup.h"

#include <exception>

#include "engine/platform/Debug.h"
#include "engine/sdk/Sdk.h"

namespace Lumaris {

void OneSignalSetup::Start() {
    Engine::Sdk::Push()->Initialize(APP_ID);
    if (IsAndroid13OrAbove()) {
        RequestNotificationPermission();
    }
}

bool OneSignalSetup::IsAndroid13OrAbove() {
    const std::shared_ptr<Engine::INativeBridge> bridge = Engine::Sdk::Bridge();
    // Greater than 32 means API level 33 and up: 32 gives false, 33 gives true. The level is not
    // queried off Android.
    return bridge->IsAndroid() && bridge->SdkInt() > 32;
}

void OneSignalSetup::RequestNotificationPermission() {
    try {
        const std::shared_ptr<Engine::INativeBridge> bridge = Engine::Sdk::Bridge();
        if (!bridge->HasCurrentActivity()) {
            return;
        }
        if (bridge->CheckSelfPermission(NOTIFICATION_PERMISSION) !=
            Engine::INativeBridge::PERMISSION_GRANTED) {
            bridge->RequestPermissions(NOTIFICATION_PERMISSION, 0);
        } else {
            Engine::Debug::Log("Notification permission already granted.");
        }
    } catch (const std::exception&) {
        // A failed permission request leaves notifications off; the game goes on.
    }
}

}  // namespace Lumaris
