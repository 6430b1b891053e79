#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// A component that takes clip events by function name: an Animator hands each event of its clips to
// the receivers on its own object that bound that name.
class AnimationEventReceiver : public Behaviour {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    // Returns whether some handler took it.
    bool ReceiveAnimationEvent(const AnimationEvent& event);
    bool Handles(const std::string& functionName) const { return handlers_.count(functionName) != 0; }

protected:
    void BindEvent(const std::string& functionName, Handler handler);

private:
    std::unordered_map<std::string, Handler> handlers_;
};

}  // namespace Engine
