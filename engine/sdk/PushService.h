#pragma once

#include <string>

namespace Engine {

// The push-notification service.
class IPushService {
public:
    virtual ~IPushService() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual bool IsStarted() const = 0;
};

// No push service reaches this machine and no notification is ever shown: starting only notes that it
// happened (and logs it), so the game's start-up runs as it would.
class LocalPushService : public IPushService {
public:
    void Initialize(const std::string& appId) override;
    bool IsStarted() const override { return started_; }

private:
    bool started_ = false;
};

}  // namespace Engine
