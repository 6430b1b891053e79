#pragma once

namespace Lumaris {

// A pop-up window that reports its opening and closing to UIController.
class IPopupWindow {
public:
    virtual ~IPopupWindow() = default;
    virtual bool IsOpened() const = 0;
};

}  // namespace Lumaris
