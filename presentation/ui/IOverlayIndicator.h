#pragma once

namespace Lumaris {

// A panel of the always-on-top overlay canvas that needs setting up once (the general power
// indicator). The panel is a component of a later screen; without one the overlay shows none.
class IOverlayIndicator {
public:
    virtual ~IOverlayIndicator() = default;
    virtual void Init() = 0;
};

}  // namespace Lumaris
