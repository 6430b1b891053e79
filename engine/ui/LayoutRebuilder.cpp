#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

bool IsLive(const Behaviour* behaviour) {
    return !behaviour || behaviour->enabled();
}

}  // namespace

void LayoutRebuilder::Layout(RectTransform& root) {
    Transform& top = *root.transform();
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(top, axis);
        Control(top, axis);
    }
    SyncRects(top);
}

void LayoutRebuilder::CalculateInputs(Transform& node, int axis) {
    if (!node.gameObject()->activeSelf()) {
        return;
    }
    for (Transform* child : node.children()) {
        CalculateInputs(*child, axis);
    }
    const RectTransform* rect = RectTransform::Of(*node.gameObject());
    if (!rect) {
        return;
    }
    for (const auto& [element, behaviour] : rect->parts().layoutElements) {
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

void LayoutRebuilder::Control(Transform& node, int axis) {
    if (!node.gameObject()->activeSelf()) {
        return;
    }
    if (const RectTransform* rect = RectTransform::Of(*node.gameObject())) {
        const auto controllers = rect->parts().layoutControllers;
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
    for (Transform* child : node.children()) {
        Control(*child, axis);
    }
}

void LayoutRebuilder::SyncRects(Transform& node) {
    if (!node.gameObject()->activeSelf()) {
        return;
    }
    if (const RectTransform* rect = RectTransform::Of(*node.gameObject())) {
        rect->Sync();
    }
    for (Transform* child : node.children()) {
        SyncRects(*child);
    }
}

}  // namespace Engine
