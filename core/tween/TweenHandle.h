#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "core/tween/TweenCase.h"

namespace Lumaris {

// What the tween calls return: a shared handle to a case, or an empty handle (a delayed call with no
// delay returns one). Every setter and operation on an empty handle is a safe no-op, so chains such as
// Tween::DelayedCall(0, f).SetEasing(...).OnComplete(...) never crash. `->` reaches the case's own
// members and must only be used on a handle that is not empty.
template <typename T = TweenCase>
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(std::nullptr_t) {}
    explicit TweenHandle(std::shared_ptr<T> tweenCase) : case_(std::move(tweenCase)) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> TweenHandle(const TweenHandle<U>& other) : case_(other.Shared()) {}

    T* Get() const { return case_.get(); }
    T* operator->() const { return case_.get(); }
    const std::shared_ptr<T>& Shared() const { return case_; }
    bool IsEmpty() const { return !case_; }
    explicit operator bool() const { return static_cast<bool>(case_); }
    void Reset() { case_.reset(); }

    TweenHandle SetDelay(float delay) const {
        return Apply([&](TweenCase& c) { c.SetDelay(delay); });
    }
    TweenHandle SetDuration(float duration) const {
        return Apply([&](TweenCase& c) { c.SetDuration(duration); });
    }
    TweenHandle SetUnscaledMode(bool unscaled) const {
        return Apply([&](TweenCase& c) { c.SetUnscaledMode(unscaled); });
    }
    TweenHandle SetUpdateMethod(UpdateMethod method) const {
        return Apply([&](TweenCase& c) { c.SetUpdateMethod(method); });
    }
    TweenHandle SetEasing(Ease::Type type) const {
        return Apply([&](TweenCase& c) { c.SetEasing(type); });
    }
    TweenHandle SetCurveEasing(const Engine::AnimationCurve& curve) const {
        return Apply([&](TweenCase& c) { c.SetCurveEasing(curve); });
    }
    TweenHandle SetCustomEasing(std::shared_ptr<const IEasingFunction> function) const {
        return Apply([&](TweenCase& c) { c.SetCustomEasing(std::move(function)); });
    }
    TweenHandle OnComplete(std::function<void()> callback) const {
        return Apply([&](TweenCase& c) { c.OnComplete(std::move(callback)); });
    }
    template <typename Target>
    TweenHandle OnComplete(Target* target, void (Target::*method)()) const {
        return Apply([&](TweenCase& c) { c.OnComplete(target, method); });
    }
    TweenHandle OnTimeReached(float t, std::function<void()> callback) const {
        return Apply([&](TweenCase& c) { c.OnTimeReached(t, std::move(callback)); });
    }
    TweenHandle StartTween() const {
        return Apply([](TweenCase& c) { c.StartTween(); });
    }
    TweenHandle Kill() const {
        return Apply([](TweenCase& c) { c.Kill(); });
    }
    TweenHandle Complete() const {
        return Apply([](TweenCase& c) { c.Complete(); });
    }
    TweenHandle Pause() const {
        return Apply([](TweenCase& c) { c.Pause(); });
    }
    TweenHandle Resume() const {
        return Apply([](TweenCase& c) { c.Resume(); });
    }

    // The case exists and is still running.
    bool ExistsAndActive() const { return case_ && case_->IsActive(); }
    // Kills a running case; false for an empty handle or a case that already ended.
    bool KillActive() const {
        if (!ExistsAndActive()) {
            return false;
        }
        case_->Kill();
        return true;
    }
    // Completes a case not completed yet; false for an empty handle or a completed case.
    bool CompleteActive() const {
        if (!case_ || case_->IsCompleted()) {
            return false;
        }
        case_->Complete();
        return true;
    }

    template <typename U>
    friend bool operator==(const TweenHandle& a, const TweenHandle<U>& b) {
        return a.Get() == b.Get();
    }

private:
    template <typename Operation>
    TweenHandle Apply(Operation&& operation) const {
        if (case_) {
            operation(static_cast<TweenCase&>(*case_));
        }
        return *this;
    }

    std::shared_ptr<T> case_;
};

using TweenCaseHandle = TweenHandle<TweenCase>;

}  // namespace Lumaris
