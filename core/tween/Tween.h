#pragma once

#include <array>
#include <functional>
#include <limits>
#include <memory>

#include "core/tween/SystemTweenCases.h"
#include "core/tween/TweenCaseCollection.h"
#include "core/tween/TweenHandle.h"
#include "core/tween/TweensHolder.h"
#include "core/tween/UpdateMethod.h"
#include "engine/math/Color.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"

namespace Lumaris {

// The tween engine: one component for the whole run that drives three holders of running cases (one
// advanced every frame after Update, one every physics step, one after LateUpdate) and hosts routines
// for classes that are not components.
class Tween : public Engine::Behaviour {
public:
    static constexpr int TWEEN_UPDATE = 0;
    static constexpr int TWEEN_FIXED_UPDATE = 1;
    static constexpr int TWEEN_LATE_UPDATE = 2;
    // The duration of cases that end only when told to.
    static constexpr float ENDLESS = std::numeric_limits<float>::max();

    // Makes this the live instance, keeps its object across scene loads, creates the three holders with
    // these capacities and hooks their passes into the frame. The log switch is not used.
    void Init(int tweensUpdateCount, int tweensPhysicsStepCount, int tweensLateFrameCount,
              bool systemLogs = false);
    void OnDestroy() override;

    static Tween* Instance() { return instance; }
    // Null before Init.
    static TweensHolder* Holder(UpdateMethod method);

    // Calls the callback once `delay` seconds have run out; with no delay it calls at once and returns an
    // empty handle.
    static TweenCaseHandle DelayedCall(float delay, std::function<void()> callback, bool unscaledTime = false,
                                       UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<SystemTweenCases::Float> DoFloat(float startValue, float resultValue, float time,
                                                        std::function<void(float)> callback,
                                                        float delay = 0.0f, bool unscaledTime = false,
                                                        UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<SystemTweenCases::ColorCase> DoColor(
        const Engine::Color& startValue, const Engine::Color& resultValue, float time,
        std::function<void(const Engine::Color&)> callback, bool unscaledTime = false,
        UpdateMethod tweenType = UpdateMethod::PerFrame);
    // The callback runs in every advancing step and must complete the case when its condition holds.
    static TweenHandle<SystemTweenCases::Condition> DoWaitForCondition(
        std::function<void(TweenCase&)> callback, bool unscaledTime = false,
        UpdateMethod tweenType = UpdateMethod::PerFrame);
    // Runs the callback in the (framesOffset + 1)-th advancing step of its holder; a case started inside a
    // pass of its own holder counts that pass.
    static TweenHandle<SystemTweenCases::NextFrame> NextFrame(
        std::function<void()> callback, int framesOffset = 1, bool unscaledTime = true,
        UpdateMethod updateMethod = UpdateMethod::PerFrame);
    // `tweenObject` only names what the action changes; it is not used.
    template <typename T, typename TObject>
    static TweenHandle<SystemTweenCases::Action<T>> DOAction(
        const TObject& tweenObject, typename SystemTweenCases::Action<T>::ActionCallback action, T startValue,
        T resultValue, float time, float delay = 0.0f, bool unscaledTime = false,
        UpdateMethod updateMethod = UpdateMethod::PerFrame) {
        static_cast<void>(tweenObject);
        auto tweenCase = std::make_shared<SystemTweenCases::Action<T>>(
            std::move(startValue), std::move(resultValue), std::move(action));
        tweenCase->SetDelay(delay)
            .SetDuration(time)
            .SetUnscaledMode(unscaledTime)
            .SetUpdateMethod(updateMethod);
        return StartTween(std::move(tweenCase));
    }
    // Runs onCompleted once the operation is done (per-frame pass, unscaled time).
    static TweenHandle<SystemTweenCases::AsyncOperationTweenCase> OnCompleted(
        std::shared_ptr<Engine::AsyncOperation> asyncOperation, std::function<void()> onCompleted);

    // Starts a routine on the tween component; nothing (an empty handle) before Init.
    static Engine::RoutineHandle InvokeRoutine(Engine::Routine routine);
    static void StopCustomRoutine(Engine::RoutineHandle handle);

    static void Pause(UpdateMethod tweenType);
    static void Resume(UpdateMethod tweenType);
    static void PauseAll();
    static void ResumeAll();
    // Kills every case of the holder; no completion callback runs.
    static void Remove(UpdateMethod tweenType);
    static void RemoveAll();

    // Starts a case of any kind and returns its handle.
    template <typename T>
    static TweenHandle<T> StartTween(std::shared_ptr<T> tweenCase) {
        if (tweenCase) {
            tweenCase->StartTween();
        }
        return TweenHandle<T>(std::move(tweenCase));
    }
    static void AddTween(std::shared_ptr<TweenCase> tweenCase);
    static void MarkForKilling(TweenCase& tweenCase);

    // Records every case started until EndTweenCaseCollection.
    static std::shared_ptr<TweenCaseCollection> BeginTweenCaseCollection();
    static void EndTweenCaseCollection();

    // Stops the component's routines and drops every case.
    static void DestroyObject();
    // Forgets the instance and the recording collection and drops every case.
    static void UnloadStatic();

private:
    static void AdvanceHolder(int index, float deltaTime, float unscaledDeltaTime);
    static void RemoveHooks();
    static void UnloadHolders();

    static Tween* instance;
    static std::array<std::unique_ptr<TweensHolder>, 3> tweens;
    static std::shared_ptr<TweenCaseCollection> activeTweenCaseCollection;
    static bool isActiveTweenCaseCollectionEnabled;
    static std::array<int, 3> hookIds;
};

}  // namespace Lumaris
