#pragma once

#include "engine/scene/Behaviour.h"

namespace Lumaris {

// Starts the push-notification service and, on phones from API level 33, asks for the permission to notify.
class OneSignalSetup : public Engine::Behaviour {
public:
    static constexpr const char* APP_ID = "5b0c9d3e-7f21-4a86-9e4d-2c1f0a8b6d37";
    static constexpr const char* NOTIFICATION_PERMISSION = "android.permission.POST_NOTIFICATIONS";

    void Start() override;
    static bool IsAndroid13OrAbove();
    static void RequestNotificationPermission();
};

}  // namespace Lumaris
