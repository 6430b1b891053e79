#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

class AsyncOperation;

// Awaitables of a Routine.
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// A resumable routine: a C++20 coroutine resumed once per frame by the runtime. `co_await` one of the
// awaitables above, an AsyncOperation (shared_ptr) or another Routine (runs at once, the caller goes on
// when it ends).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Seconds, Realtime, Frame, Until, While, Operation, Child };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double waitUntilTime = 0;
        std::int64_t waitFrame = 0;
        std::function<bool()> condition;
        std::shared_ptr<AsyncOperation> operation;
        Handle child;
        bool started = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitForSeconds wait);
        std::suspend_always await_transform(WaitForSecondsRealtime wait);
        std::suspend_always await_transform(NextFrame wait);
        std::suspend_always await_transform(WaitUntil wait);
        std::suspend_always await_transform(WaitWhile wait);
        std::suspend_always await_transform(std::shared_ptr<AsyncOperation> operation);
        std::suspend_always await_transform(Routine child);

        bool IsReady() const;
    };

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.Release()) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle_); }
    Handle Release() {
        Handle handle = handle_;
        handle_ = nullptr;
        return handle;
    }

private:
    Handle handle_;
};

// Names one started routine; reads as not running once it ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    bool IsRunning() const;
    void Stop();
    std::uint64_t Id() const { return id_; }
    bool IsEmpty() const { return id_ == 0; }

private:
    std::uint64_t id_ = 0;
};

}  // namespace Engine
