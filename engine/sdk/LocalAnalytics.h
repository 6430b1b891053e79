#pragma once

#include <mutex>
#include <string>

#include "engine/sdk/Analytics.h"

namespace Engine {

// Events stay on this machine: each is one line of "analytics.jsonl" in the data folder,
//   {"time":"2026-01-02T03:04:05.678Z","event":"level_up","params":{"level":3,"character":"x"}}
// with the parameters in call order. Every value is escaped so that no event spans two lines.
class LocalAnalytics : public IAnalytics {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    void CheckDependencies(std::function<void(DependencyStatus)> answer) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    // The line written for an event at `time` (UTC ISO 8601 text).
    static std::string EventLine(const std::string& time, const std::string& name,
                                 const std::vector<AnalyticsParameter>& parameters);
    static std::string UtcNowText();

private:
    std::mutex mutex_;
};

}  // namespace Engine
