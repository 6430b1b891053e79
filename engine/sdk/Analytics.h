#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

enum class DependencyStatus { Available, Missing, Disabled, Updating, Other };
const char* DependencyStatusName(DependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, float, std::string> value;
};

// The analytics service. Event and parameter names of its predefined events.
class IAnalytics {
public:
    static constexpr const char* EVENT_APP_OPEN = "app_open";
    static constexpr const char* EVENT_LEVEL_UP = "level_up";
    static constexpr const char* PARAMETER_LEVEL = "level";
    static constexpr const char* PARAMETER_CHARACTER = "character";

    virtual ~IAnalytics() = default;
    // Checks the service's dependencies; the answer comes from the service's own thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> answer) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace Engine
