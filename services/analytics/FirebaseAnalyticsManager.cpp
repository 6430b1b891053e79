/*
 * Sends game events to the analytics service and mirrors them in the debug log. At start it asks
 * for the service's dependencies and reports the app-open event once they are available. The two
 * logging methods keep no state and do not wait for that answer: they hand the event over at once,
 * then write a line to the log.
 */
#include "services/analytics/FirebaseAnalyticsManager.h"

#include "engine/platform/Debug.h"
#include "engine/sdk/Sdk.h"

namespace Lumaris {

// The callback captures nothing, so it does not depend on this component still existing when the
// answer arrives.
void FirebaseAnalyticsManager::Start() {
    // The answer comes on the service's thread and touches only the service and the log.
    Engine::Sdk::Analytics()->CheckDependencies([](Engine::DependencyStatus status) {
        if (status != Engine::DependencyStatus::Available) {
            Engine::Debug::LogError(std::string("Could not resolve all Firebase dependencies: ") +
                                    Engine::DependencyStatusName(status));
            return;
        }
        Engine::Debug::Log("Firebase initialized successfully");
        Engine::Sdk::Analytics()->LogEvent(Engine::IAnalytics::EVENT_APP_OPEN, {});
    });
}

void FirebaseAnalyticsManager::LogCustomEvent(const std::string& eventName, const std::string& parameterName,
                                              const std::string& parameterValue) {
    Engine::Sdk::Analytics()->LogEvent(eventName, {{parameterName, parameterValue}});
    Engine::Debug::Log("Logged event: " + eventName + " with parameter: " + parameterName + " = " +
                       parameterValue);
}

void FirebaseAnalyticsManager::LogLevelUp(int level, const std::string& character, float accuracy) {
    // The level is widened to 64 bits explicitly, while the accuracy stays a float. The third
    // parameter uses a name of the game's own instead of one of the service's constants.
    Engine::Sdk::Analytics()->LogEvent(Engine::IAnalytics::EVENT_LEVEL_UP,
                                       {{Engine::IAnalytics::PARAMETER_LEVEL, std::int64_t{level}},
                                        {Engine::IAnalytics::PARAMETER_CHARACTER, character},
                                        {"hit_accuracy", accuracy}});
    Engine::Debug::Log("Logged LevelUp event with Level: " + std::to_string(level) +
                       ", Character: " + character + ", Accuracy: " + Engine::ToText(accuracy));
}

}  // namespace Lumaris
