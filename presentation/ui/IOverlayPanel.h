#pragma once

#include <functional>

namespace Lumaris {

// How the full-screen cover looks: a fade, a sweep, or the plain fallback.
class IOverlayPanel {
public:
    virtual ~IOverlayPanel() = default;
    virtual void Init() = 0;
    // Stops the running tween.
    virtual void Clear() = 0;
    virtual void Show(float duration, std::function<void()> onCompleted) = 0;
    virtual void Hide(float duration, std::function<void()> onCompleted) = 0;
    // Switches the panel's canvas on or off.
    virtual void SetState(bool state) = 0;
    virtual void SetLoadingState(bool state) = 0;
};

}  // namespace Lumaris
