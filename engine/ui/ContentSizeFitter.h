#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/ILayoutController.h"

namespace Engine {

// Sizes its own rect to its layout's min or preferred size (a label to its text, a list to its rows).
class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0, horizontalFit); }
    void SetLayoutVertical() override { Fit(1, verticalFit); }
    bool controlsOwnRect() const override { return true; }

private:
    void Fit(int axis, FitMode mode);
};

}  // namespace Engine
