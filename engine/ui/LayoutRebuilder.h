#pragma once

#include <vector>

namespace Engine {

class RectTransform;
class Transform;
class UIParts;

// The layout pass of a UI tree: widths (element inputs children first, then controllers parents first),
// then heights the same way, then every rect's Transform is brought up to date. The tree's active rects
// are gathered once and the five passes run over that list.
class LayoutRebuilder {
public:
    static void Layout(RectTransform& root);

private:
    struct Node {
        const RectTransform* rect;
        const UIParts* parts;
    };
    // Active objects with a rect, parents before their children.
    static void Gather(Transform& node, std::vector<Node>& nodes);
    static void CalculateInputs(const Node& node, int axis);
    static void Control(const Node& node, int axis);
};

}  // namespace Engine
