/*
 * Records what a suspended routine waits for and decides when it may go on. Each co_await picks an
 * await_transform overload, which stores the wait in the promise and suspends; the runtime later
 * polls IsReady and resumes the handle. Move assignment and the destructor free the coroutine
 * frame that a Routine still owns, while RoutineHandle only carries an id and asks Runtime about
 * it.
 */
#include "engine/scene/Routine.h"

#include <exception>

#include "engine/platform/Debug.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

namespace Engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the current exception to learn its type. The handlers swallow it, so the
        // coroutine goes on to its final suspend and counts as done; an awaiting parent then
        // continues as after a normal end.
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(Format("Routine stopped by an exception: {0}", error.what()));
    } catch (...) {
        Debug::LogError("Routine stopped by an unknown exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait) {
    waitKind = WaitKind::Seconds;
    // Counts scaled time: at time 10 a wait of 2.5 ends once time reaches 12.5, and it stands
    // still while timeScale is 0.
    waitUntilTime = Time::time + wait.seconds;
    waitFrame = Time::frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    waitKind = WaitKind::Realtime;
    waitUntilTime = Time::realtimeSinceStartup() + wait.seconds;
    waitFrame = Time::frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    waitKind = WaitKind::Frame;
    waitFrame = Time::frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil wait) {
    waitKind = WaitKind::Until;
    condition = std::move(wait.condition);
    waitFrame = Time::frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile wait) {
    waitKind = WaitKind::While;
    condition = std::move(wait.condition);
    waitFrame = Time::frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> awaited) {
    waitKind = WaitKind::Operation;
    operation = std::move(awaited);
    waitFrame = Time::frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine awaited) {
    waitKind = WaitKind::Child;
    // Release leaves the by-value parameter empty, so its destructor does not free the frame that
    // the promise now refers to.
    child = awaited.Release();
    return {};
}

// Every wait lasts at least until the next frame, as a frame-resumed routine would.
bool Routine::promise_type::IsReady() const {
    const bool laterFrame = Time::frameCount > waitFrame;
    switch (waitKind) {
        case WaitKind::None:
            return true;
        case WaitKind::Seconds:
            return laterFrame && Time::time >= waitUntilTime;
        case WaitKind::Realtime:
            return laterFrame && Time::realtimeSinceStartup() >= waitUntilTime;
        case WaitKind::Frame:
            return laterFrame;
        case WaitKind::Until:
            return laterFrame && (!condition || condition());
        case WaitKind::While:
            return laterFrame && (!condition || !condition());
        case WaitKind::Operation:
            return !operation || operation->isDone();
        // PopFinishedChild clears the link when the child ends; awaiting an empty Routine leaves
        // it null, so the caller goes on at once.
        case WaitKind::Child:
            return !child;
    }
    return true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = other.Release();
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

bool RoutineHandle::IsRunning() const {
    return id_ != 0 && Runtime::IsRoutineRunning(*this);
}

void RoutineHandle::Stop() {
    if (id_ != 0) {
        Runtime::StopRoutine(*this);
    }
}

}  // namespace Engine
