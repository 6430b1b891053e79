#pragma once

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"

namespace Lumaris {

// Connects the game to the analytics service: once its dependencies are there it sends the app-open event.
class FirebaseAnalyticsManager : public Engine::Behaviour {
public:
    void Start() override;

    void LogCustomEvent(const std::string& eventName, const std::string& parameterName,
                        const std::string& parameterValue);
    void LogLevelUp(int level, const std::string& character, float accuracy);
};

}  // namespace Lumaris
