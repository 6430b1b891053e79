#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

// Overrides the sizes layouts read for its object (values below 0 leave them to other components), or
// takes the object out of its parent's layout group altogether.
class LayoutElement : public Behaviour, public ILayoutElement {
public:
    bool ignoreLayout = false;

    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }

    void SetMinWidth(float value) { minWidth_ = value; }
    void SetPreferredWidth(float value) { preferredWidth_ = value; }
    void SetFlexibleWidth(float value) { flexibleWidth_ = value; }
    void SetMinHeight(float value) { minHeight_ = value; }
    void SetPreferredHeight(float value) { preferredHeight_ = value; }
    void SetFlexibleHeight(float value) { flexibleHeight_ = value; }
    void SetLayoutPriority(int value) { layoutPriority_ = value; }

private:
    float minWidth_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

}  // namespace Engine
