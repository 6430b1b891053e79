/*
 * Turns changes in activity into paired OnEnable and OnDisable calls and ties routines to the
 * behaviour that started them. The enabled flag, the object's activity and pending destruction
 * combine into one state, which RefreshActivity compares with the last one it announced.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

// Both parameters are taken by value, so they live in the coroutine frame through the wait.
Routine InvokeAfter(std::function<void()> function, float seconds) {
    co_await WaitForSeconds{seconds};
    function();
}

}  // namespace

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() {
    Runtime::Unregister(this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && Component::IsActiveAndEnabled();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    RefreshActivity();
}

void Behaviour::RefreshActivity() {
    const bool shouldBeEnabled = IsActiveAndEnabled() && !IsDestroying();
    if (shouldBeEnabled && !enabledCalled_) {
        // Set before the callback, so a nested refresh from inside OnEnable does not call it
        // twice.
        enabledCalled_ = true;
        OnEnable();
    } else if (!shouldBeEnabled && enabledCalled_) {
        enabledCalled_ = false;
        Runtime::StopRoutinesOf(this);
        OnDisable();
    }
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // An inactive behaviour starts nothing and gets an empty handle; Invoke inherits this.
    if (!IsActiveAndEnabled()) {
        return {};
    }
    return Runtime::StartRoutine(std::move(routine), this);
}

void Behaviour::StopCoroutine(RoutineHandle& handle) {
    handle.Stop();
    handle = RoutineHandle();
}

void Behaviour::StopAllCoroutines() {
    Runtime::StopRoutinesOf(this);
}

RoutineHandle Behaviour::Invoke(std::function<void()> function, float seconds) {
    return StartCoroutine(InvokeAfter(std::move(function), seconds));
}

}  // namespace Engine
