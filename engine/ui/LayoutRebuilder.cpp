/*
 * Flattens a UI tree into a parents-first list, then walks it backwards to collect element inputs
 * and forwards to run controllers. Width finishes before height starts, so height inputs can
 * depend on the widths just set.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParts.h"

namespace Engine {

namespace {

bool IsLive(const Behaviour* behaviour) {
    return !behaviour || behaviour->enabled();
}

}  // namespace

void LayoutRebuilder::Layout(RectTransform& root) {
    // Kept per thread to reuse its capacity; nothing run by the pass may start another Layout on
    // that thread, as both would share the list.
    thread_local std::vector<Node> nodes;
    nodes.clear();
    Gather(*root.transform(), nodes);
    for (int axis = 0; axis < 2; ++axis) {
        // Reversed, the list has every child before its parent.
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            CalculateInputs(*node, axis);
        }
        // Parents go first because a child's controller reads the size its parent has just given
        // it.
        for (const Node& node : nodes) {
            Control(node, axis);
        }
    }
    // A parent resized during the pass shifts its children's anchor references, so positions are
    // written again once the sizes are final.
    for (const Node& node : nodes) {
        node.rect->Sync();
    }
}

void LayoutRebuilder::Gather(Transform& node, std::vector<Node>& nodes) {
    // An inactive object cuts off its whole subtree, while an active one without a rect is left
    // out of the list but its children are still searched.
    if (!node.gameObject()->activeSelf()) {
        return;
    }
    if (const RectTransform* rect = RectTransform::Of(*node.gameObject())) {
        nodes.push_back({rect, &rect->parts()});
    }
    for (Transform* child : node.children()) {
        Gather(*child, nodes);
    }
}

void LayoutRebuilder::CalculateInputs(const Node& node, int axis) {
    for (const auto& [element, behaviour] : node.parts->layoutElements) {
        if (!IsLive(behaviour)) {
            continue;
        }
        if (axis == 0) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

void LayoutRebuilder::Control(const Node& node, int axis) {
    if (node.parts->layoutControllers.empty()) {
        return;
    }
    // Iterating over a copy keeps the loop valid if a controller causes the parts to be refreshed.
    const auto controllers = node.parts->layoutControllers;
    // Controllers of the own rect run first, so those placing children measure against its new
    // size.
    for (bool ownRect : {true, false}) {
        for (const auto& [controller, behaviour] : controllers) {
            if (controller->controlsOwnRect() != ownRect || !IsLive(behaviour)) {
                continue;
            }
            if (axis == 0) {
                controller->SetLayoutHorizontal();
            } else {
                controller->SetLayoutVertical();
            }
        }
    }
}

}  // namespace Engine
