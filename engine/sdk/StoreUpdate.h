#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Engine {

struct AppUpdateInfo {
    bool updateAvailable = false;
    bool flexibleAllowed = false;
    bool immediateAllowed = false;
};

enum class AppUpdateType { Flexible, Immediate };

// The store's in-app update service. Answers carry an error name or none.
class IStoreUpdate {
public:
    using InfoAnswer = std::function<void(std::optional<std::string> error, AppUpdateInfo info)>;
    using StartAnswer = std::function<void(std::optional<std::string> error)>;

    virtual ~IStoreUpdate() = default;
    virtual void RequestUpdateInfo(InfoAnswer answer) = 0;
    virtual void StartUpdate(const AppUpdateInfo& info, AppUpdateType type, StartAnswer answer) = 0;
};

// No store here: there is never an update.
class LocalStoreUpdate : public IStoreUpdate {
public:
    void RequestUpdateInfo(InfoAnswer answer) override { answer(std::nullopt, AppUpdateInfo{}); }
    void StartUpdate(const AppUpdateInfo&, AppUpdateType, StartAnswer answer) override {
        answer(std::string("ERROR_API_NOT_AVAILABLE"));
    }
};

}  // namespace Engine
