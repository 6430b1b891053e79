#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {

// Sends UI events to the handler components of objects.
//
//   ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(target, data,
//   &IPointerClickHandler::OnPointerClick);
class ExecuteEvents {
public:
    // Calls the handler on every enabled component of `target` that implements it; true when any did.
    template <typename Handler, typename Data>
    static bool Execute(GameObject* target, Data& data, void (Handler::*method)(Data&)) {
        if (!target) {
            return false;
        }
        const std::vector<Handler*> handlers = HandlersOn<Handler>(*target);
        for (Handler* handler : handlers) {
            (handler->*method)(data);
        }
        return !handlers.empty();
    }

    // Sends to the first object from `target` up its parents that handles the event; returns that object.
    template <typename Handler, typename Data>
    static GameObject* ExecuteHierarchy(GameObject* target, Data& data, void (Handler::*method)(Data&)) {
        GameObject* handler = GetEventHandler<Handler>(target);
        if (handler) {
            Execute(handler, data, method);
        }
        return handler;
    }

    // The first object from `target` up its parents with an enabled handler of this kind.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* target) {
        for (GameObject* at = target; at;) {
            if (!HandlersOn<Handler>(*at).empty()) {
                return at;
            }
            const Transform* parent = at->transform()->parent();
            at = parent ? parent->gameObject() : nullptr;
        }
        return nullptr;
    }

private:
    template <typename Handler>
    static std::vector<Handler*> HandlersOn(const GameObject& object) {
        std::vector<Handler*> found;
        if (!object.activeInHierarchy()) {
            return found;
        }
        for (const auto& component : object.components()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
            if (handler && !component->IsDestroying() && (!behaviour || behaviour->IsActiveAndEnabled())) {
                found.push_back(handler);
            }
        }
        return found;
    }
};

}  // namespace Engine
