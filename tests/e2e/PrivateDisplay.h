#pragma once

#include <sys/types.h>

#include <string>

namespace E2E {

// An X server of the run's own (Xvfb on a display number it picks itself), so end-to-end runs side by
// side never see each other's windows or pointer. Stopped on destruction.
class PrivateDisplay {
public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    bool IsRunning() const { return !name_.empty(); }
    // The value for DISPLAY (":N"); empty when no server could be started.
    const std::string& name() const { return name_; }
    // Why no server runs, when it does not.
    const std::string& error() const { return error_; }

private:
    void Stop();

    pid_t server_ = -1;
    std::string name_;
    std::string error_;
};

}  // namespace E2E
