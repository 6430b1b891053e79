#pragma once

namespace Engine {

class RectTransform;
class Transform;

// The layout pass of a UI tree: widths (element inputs children first, then controllers parents first),
// then heights the same way, then every rect's Transform is brought up to date.
class LayoutRebuilder {
public:
    static void Layout(RectTransform& root);

private:
    static void CalculateInputs(Transform& node, int axis);
    static void Control(Transform& node, int axis);
    static void SyncRects(Transform& node);
};

}  // namespace Engine
