#pragma once

#include <string>

namespace Engine {

// What the game asks of the phone's system: its version, the running activity and permissions.
class INativeBridge {
public:
    static constexpr int PERMISSION_GRANTED = 0;

    virtual ~INativeBridge() = default;
    virtual bool IsAndroid() const = 0;
    // The system's API level; 0 when not a phone.
    virtual int SdkInt() const = 0;
    // Whether there is a running activity (the window, on a desktop).
    virtual bool HasCurrentActivity() const = 0;
    virtual int CheckSelfPermission(const std::string& permission) const = 0;
    virtual void RequestPermissions(const std::string& permission, int requestCode) = 0;
};

// The desktop: not a phone; the game's window stands for the activity; every permission is granted.
class LocalNativeBridge : public INativeBridge {
public:
    bool IsAndroid() const override { return false; }
    int SdkInt() const override { return 0; }
    bool HasCurrentActivity() const override { return true; }
    int CheckSelfPermission(const std::string&) const override { return PERMISSION_GRANTED; }
    void RequestPermissions(const std::string&, int) override {}
};

}  // namespace Engine
