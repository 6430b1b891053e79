/*
 * Provides tween cases that work on callbacks, counters and operations instead of scene objects.
 * The tween engine drives them through Invoke for a step and DefaultComplete for the ending. Value
 * cases report an eased value in each step and the exact result at the end, while the waiting
 * cases decide in Invoke whether to complete. ReleaseCallbacks drops the stored functions, and
 * with them whatever they captured, so Invoke and DefaultComplete do nothing for an emptied
 * callback.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/tween/TweenCase.h"
#include "engine/math/Color.h"
#include "engine/scene/AsyncOperation.h"

namespace Lumaris {

// The tween engine's own cases: plain timers, value callbacks, frame counters and waits. None of them
// has a target, so all are always valid; all start with linear easing.
class SystemTweenCases {
public:
    // Does nothing but run out (delayed calls).
    class Default final : public TweenCase {
    public:
        bool Validate() override { return true; }
        void Invoke(float) override {}
        void DefaultComplete() override {}
    };

    // Calls its callback in every advancing step; the callback completes the case when its condition holds.
    class Condition final : public TweenCase {
    public:
        using TweenConditionCallback = std::function<void(TweenCase&)>;
        // Explicit, so a bare function does not silently turn into a tween case.
        explicit Condition(TweenConditionCallback conditionCallback)
            : callback(std::move(conditionCallback)) {}
        bool Validate() override { return true; }
        void Invoke(float) override;
        void DefaultComplete() override {}
        // Releases the base class's callbacks as well as this one; an override that left out the
        // base call would keep those alive.
        void ReleaseCallbacks() override {
            TweenCase::ReleaseCallbacks();
            callback = nullptr;
        }

    private:
        TweenConditionCallback callback;
    };

    // Completes in the framesOffset-th advancing step of its holder and then calls its callback.
    class NextFrame final : public TweenCase {
    public:
        NextFrame(std::function<void()> frameCallback, int frames)
            : callback(std::move(frameCallback)), framesOffset(frames) {}
        bool Validate() override { return true; }
        void Invoke(float) override;
        void DefaultComplete() override;
        void ReleaseCallbacks() override {
            TweenCase::ReleaseCallbacks();
            callback = nullptr;
        }

    private:
        std::function<void()> callback;
        // Steps still to wait, counted down by Invoke.
        int framesOffset;
    };

    // Reports a number on its way from start to result. From 10 to 20, an eased state of 0.25
    // reports 12.5; an easing that overshoots to 1.1 reports 21, as nothing is clamped.
    class Float final : public TweenCase {
    public:
        using TweenFloatCallback = std::function<void(float)>;
        Float(float start, float result, TweenFloatCallback valueCallback)
            : startValue(start), resultValue(result), callback(std::move(valueCallback)) {}
        bool Validate() override { return true; }
        void Invoke(float) override;
        void DefaultComplete() override;
        void ReleaseCallbacks() override {
            TweenCase::ReleaseCallbacks();
            callback = nullptr;
        }

    private:
        float startValue;
        float resultValue;
        TweenFloatCallback callback;
    };

    // The same scheme for colors. The blend is unclamped, so an overshooting easing can hand the
    // callback channels beyond the two given colors.
    class ColorCase final : public TweenCase {
    public:
        using TweenColorCallback = std::function<void(const Engine::Color&)>;
        ColorCase(const Engine::Color& start, const Engine::Color& result, TweenColorCallback valueCallback)
            : startValue(start), resultValue(result), callback(std::move(valueCallback)) {}
        bool Validate() override { return true; }
        void Invoke(float) override;
        void DefaultComplete() override;
        void ReleaseCallbacks() override {
            TweenCase::ReleaseCallbacks();
            callback = nullptr;
        }

    private:
        Engine::Color startValue;
        Engine::Color resultValue;
        TweenColorCallback callback;
    };

    // Completes once the operation has finished.
    class AsyncOperationTweenCase final : public TweenCase {
    public:
        explicit AsyncOperationTweenCase(std::shared_ptr<Engine::AsyncOperation> operation)
            : asyncOperation(std::move(operation)) {}
        // A missing operation counts as full progress, so such a case completes in its first
        // Invoke instead of waiting forever.
        float Progress() const { return asyncOperation ? asyncOperation->progress() : 1.0f; }
        // Asks the operation's own flag, while Invoke decides by Progress().
        bool IsOperationDone() const { return !asyncOperation || asyncOperation->isDone(); }
        bool Validate() override { return true; }
        void Invoke(float) override;
        void DefaultComplete() override {}

    private:
        // Shared ownership keeps the operation alive for as long as the case exists.
        std::shared_ptr<Engine::AsyncOperation> asyncOperation;
    };

    // Hands start, result and the eased state to an action of the caller's.
    template <typename T>
    class Action final : public TweenCase {
    public:
        using ActionCallback = std::function<void(const T&, const T&, float)>;
        // Takes both values by value and moves them in, so the case owns them and the caller's
        // originals need not outlive the call.
        Action(T start, T result, ActionCallback callback)
            : startValue(std::move(start)), resultValue(std::move(result)), action(std::move(callback)) {}
        bool Validate() override { return true; }
        void Invoke(float) override {
            if (action) {
                action(startValue, resultValue, EasedState());
            }
        }
        void DefaultComplete() override {
            if (action) {
                // The end is reported as exactly 1, whatever the easing would give there.
                action(startValue, resultValue, 1.0f);
            }
        }
        void ReleaseCallbacks() override {
            TweenCase::ReleaseCallbacks();
            action = nullptr;
        }

    private:
        T startValue;
        T resultValue;
        ActionCallback action;
    };
};

}  // namespace Lumaris
