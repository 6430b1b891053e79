/*
 * Starting the local push service sets a flag and logs it; the app id is ignored.
 */
#include "engine/sdk/PushService.h"

#include "engine/platform/Debug.h"

namespace Engine {

void LocalPushService::Initialize(const std::string&) {
    started_ = true;
    Debug::Log("[Push] started; this machine receives no remote notifications");
}

}  // namespace Engine
