/*
 * Dispatches clip events through a map from function name to handler, with one handler per name.
 */
#include "engine/animation/AnimationEventReceiver.h"

namespace Engine {

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& event) {
    const auto found = handlers_.find(event.functionName);
    if (found == handlers_.end()) {
        return false;
    }
    found->second(event);
    return true;
}

void AnimationEventReceiver::BindEvent(const std::string& functionName, Handler handler) {
    // Binding a name again replaces its earlier handler.
    handlers_[functionName] = std::move(handler);
}

}  // namespace Engine
