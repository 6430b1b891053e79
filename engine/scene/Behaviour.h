#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Collider;
struct Collision;

// A component with an enabled flag and the per-frame calls. Routines started on it stop when it is
// disabled or destroyed.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const override;

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Physics notifications (engine/physics).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // Runs the routine at once up to its first wait, then once per frame.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();

    // Calls the function after `seconds` of scaled time (a routine owned by this behaviour).
    RoutineHandle Invoke(std::function<void()> function, float seconds);

    // Bookkeeping of the frame loop.
    bool HasStarted() const { return started_; }
    void MarkStarted() { started_ = true; }
    std::size_t RuntimeIndex() const { return runtimeIndex_; }
    void SetRuntimeIndex(std::size_t index) { runtimeIndex_ = index; }

    // Calls OnEnable or OnDisable when the effective activity changed.
    void RefreshActivity();

protected:
    Behaviour();

private:
    bool enabled_ = true;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    std::size_t runtimeIndex_ = 0;
};

}  // namespace Engine
