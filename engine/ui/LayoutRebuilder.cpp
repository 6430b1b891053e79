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

template <typename T>
std::vector<T*> LiveComponents(const GameObject& object) {
    std::vector<T*> found;
    for (T* component : object.GetComponents<T>()) {
        if (IsLive(dynamic_cast<const Behaviour*>(component))) {
            found.push_back(component);
        }
    }
    return found;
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
    for (ILayoutElement* element : LiveComponents<ILayoutElement>(*node.gameObject())) {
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
    const std::vector<ILayoutController*> controllers = LiveComponents<ILayoutController>(*node.gameObject());
    for (bool ownRect : {true, false}) {
        for (ILayoutController* controller : controllers) {
            if (controller->controlsOwnRect() != ownRect) {
                continue;
            }
            if (axis == 0) {
                controller->SetLayoutHorizontal();
            } else {
                controller->SetLayoutVertical();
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
    if (const RectTransform* rect = node.gameObject()->GetComponent<RectTransform>()) {
        rect->Sync();
    }
    for (Transform* child : node.children()) {
        SyncRects(*child);
    }
}

}  // namespace Engine
