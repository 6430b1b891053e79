#pragma once

namespace Engine {

// A component that sets rect sizes and positions during the layout pass, parents before children,
// widths before heights. Self controllers (fitters) set their own rect and run before the object's
// other controllers.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool controlsOwnRect() const { return false; }
};

}  // namespace Engine
