/*
 * Gives the wrappers a log gated by Haptic's verbose switch and a guard for failing actions.
 */
#include "presentation/haptic/BaseHapticWrapper.h"

#include <exception>

#include "engine/platform/Debug.h"
#include "presentation/haptic/Haptic.h"

namespace Lumaris {

void BaseHapticWrapper::Log(const std::string& message) {
    if (Haptic::VerboseLogging()) {
        Engine::Debug::Log(Engine::Format("[Haptic]: {0}", message));
    }
}

void BaseHapticWrapper::Try(const std::function<void()>& action, const std::string& errorMessage) {
    // The exception's own text is dropped; types not derived from std::exception still pass
    // through.
    try {
        action();
    } catch (const std::exception&) {
        Engine::Debug::LogError(Engine::Format("[Haptic]: {0}", errorMessage));
    }
}

}  // namespace Lumaris
