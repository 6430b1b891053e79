/*
 * Builds tween cases, files them into one of three holders and advances those holders from frame
 * hooks. A factory configures a case and hands it to StartTween, which comes back through the case
 * to AddTween, where the update method picks the holder. The holders, hook ids and recording
 * collection are static, so callers need no component reference, but Init must run first or cases
 * are refused. Routines are the exception: they run on the live instance itself.
 */
#include "core/tween/Tween.h"

#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace Lumaris {

Tween* Tween::instance = nullptr;
std::array<std::unique_ptr<TweensHolder>, 3> Tween::tweens;
std::shared_ptr<TweenCaseCollection> Tween::activeTweenCaseCollection;
bool Tween::isActiveTweenCaseCollectionEnabled = false;
// Zero means that no hook is registered in that slot.
std::array<int, 3> Tween::hookIds = {0, 0, 0};

void Tween::Init(int tweensUpdateCount, int tweensPhysicsStepCount, int tweensLateFrameCount, bool) {
    instance = this;
    Engine::DontDestroyOnLoad(gameObject());
    // Running cases keep a raw pointer to their holder, so the old holders are unloaded before the
    // assignments below destroy them.
    UnloadHolders();
    tweens[TWEEN_UPDATE] = std::make_unique<TweensHolder>(UpdateMethod::PerFrame, tweensUpdateCount);
    tweens[TWEEN_FIXED_UPDATE] =
        std::make_unique<TweensHolder>(UpdateMethod::PhysicsStep, tweensPhysicsStepCount);
    tweens[TWEEN_LATE_UPDATE] = std::make_unique<TweensHolder>(UpdateMethod::LateFrame, tweensLateFrameCount);
    // A repeated Init would otherwise leave the earlier hooks registered and advance each holder
    // twice per phase.
    RemoveHooks();
    using Engine::FramePhase;
    using Engine::Time;
    hookIds[TWEEN_UPDATE] = Engine::Runtime::AddHook(FramePhase::AfterUpdate, [] {
        AdvanceHolder(TWEEN_UPDATE, Time::deltaTime, Time::unscaledDeltaTime);
    });
    // The physics pass takes the fixed step times; the other two passes take the frame times.
    hookIds[TWEEN_FIXED_UPDATE] = Engine::Runtime::AddHook(FramePhase::AfterPhysics, [] {
        AdvanceHolder(TWEEN_FIXED_UPDATE, Time::fixedDeltaTime, Time::fixedUnscaledDeltaTime);
    });
    hookIds[TWEEN_LATE_UPDATE] = Engine::Runtime::AddHook(FramePhase::AfterLateUpdate, [] {
        AdvanceHolder(TWEEN_LATE_UPDATE, Time::deltaTime, Time::unscaledDeltaTime);
    });
}

void Tween::OnDestroy() {
    // A component that a later Init has replaced must not remove the hooks now serving its
    // successor.
    if (instance == this) {
        instance = nullptr;
        RemoveHooks();
    }
}

void Tween::AdvanceHolder(int index, float deltaTime, float unscaledDeltaTime) {
    if (tweens[static_cast<std::size_t>(index)]) {
        tweens[static_cast<std::size_t>(index)]->Advance(deltaTime, unscaledDeltaTime);
    }
}

void Tween::RemoveHooks() {
    for (int& id : hookIds) {
        if (id != 0) {
            Engine::Runtime::RemoveHook(id);
            // Clearing the id makes a second call harmless, which matters because both Init and
            // OnDestroy come here.
            id = 0;
        }
    }
}

// The enum value doubles as the array index, so it must match the TWEEN_ constants used to fill
// the slots.
TweensHolder* Tween::Holder(UpdateMethod method) {
    return tweens[static_cast<std::size_t>(method)].get();
}

TweenCaseHandle Tween::DelayedCall(float delay, std::function<void()> callback, bool unscaledTime,
                                   UpdateMethod tweenType) {
    // This path runs the callback before returning and needs no holder, so it works even before
    // Init.
    if (delay <= 0.0f) {
        if (callback) {
            callback();
        }
        return {};
    }
    auto tweenCase = std::make_shared<SystemTweenCases::Default>();
    // The wait is stored as the duration, not as the case's delay, so finishing it is what fires
    // OnComplete. With a delay of 0.5 and steps of 0.25, UpdateState adds 0.5 per step and
    // completes on the second.
    tweenCase->SetDuration(delay).SetUnscaledMode(unscaledTime).SetUpdateMethod(tweenType);
    tweenCase->OnComplete(std::move(callback));
    return StartTween(std::move(tweenCase));
}

TweenHandle<SystemTweenCases::Float> Tween::DoFloat(float startValue, float resultValue, float time,
                                                    std::function<void(float)> callback, float delay,
                                                    bool unscaledTime, UpdateMethod tweenType) {
    auto tweenCase = std::make_shared<SystemTweenCases::Float>(startValue, resultValue, std::move(callback));
    // The update method has to be set before StartTween, since SetUpdateMethod is ignored once a
    // holder runs the case.
    tweenCase->SetDelay(delay).SetDuration(time).SetUnscaledMode(unscaledTime).SetUpdateMethod(tweenType);
    return StartTween(std::move(tweenCase));
}

TweenHandle<SystemTweenCases::ColorCase> Tween::DoColor(const Engine::Color& startValue,
                                                        const Engine::Color& resultValue, float time,
                                                        std::function<void(const Engine::Color&)> callback,
                                                        bool unscaledTime, UpdateMethod tweenType) {
    auto tweenCase =
        std::make_shared<SystemTweenCases::ColorCase>(startValue, resultValue, std::move(callback));
    tweenCase->SetDuration(time).SetUnscaledMode(unscaledTime).SetUpdateMethod(tweenType);
    return StartTween(std::move(tweenCase));
}

TweenHandle<SystemTweenCases::Condition> Tween::DoWaitForCondition(std::function<void(TweenCase&)> callback,
                                                                   bool unscaledTime,
                                                                   UpdateMethod tweenType) {
    auto tweenCase = std::make_shared<SystemTweenCases::Condition>(std::move(callback));
    // A step time divided by the largest float is practically zero, so the state does not reach 1
    // by itself and the callback has to end the case.
    tweenCase->SetDuration(ENDLESS).SetUnscaledMode(unscaledTime).SetUpdateMethod(tweenType);
    return StartTween(std::move(tweenCase));
}

TweenHandle<SystemTweenCases::NextFrame> Tween::NextFrame(std::function<void()> callback, int framesOffset,
                                                          bool unscaledTime, UpdateMethod updateMethod) {
    // The constructor takes a count of steps, not an offset: the default framesOffset of 1 passes
    // 2.
    auto tweenCase = std::make_shared<SystemTweenCases::NextFrame>(std::move(callback), framesOffset + 1);
    tweenCase->SetDuration(ENDLESS).SetUnscaledMode(unscaledTime).SetUpdateMethod(updateMethod);
    return StartTween(std::move(tweenCase));
}

TweenHandle<SystemTweenCases::AsyncOperationTweenCase> Tween::OnCompleted(
    std::shared_ptr<Engine::AsyncOperation> asyncOperation, std::function<void()> onCompleted) {
    auto tweenCase = std::make_shared<SystemTweenCases::AsyncOperationTweenCase>(std::move(asyncOperation));
    tweenCase->SetDuration(ENDLESS).SetUnscaledMode(true).SetUpdateMethod(UpdateMethod::PerFrame);
    tweenCase->OnComplete(std::move(onCompleted));
    return StartTween(std::move(tweenCase));
}

Engine::RoutineHandle Tween::InvokeRoutine(Engine::Routine routine) {
    // Without an instance the routine is dropped, not queued for later.
    if (!instance) {
        return {};
    }
    return instance->StartCoroutine(std::move(routine));
}

void Tween::StopCustomRoutine(Engine::RoutineHandle handle) {
    if (instance) {
        instance->StopCoroutine(handle);
    }
}

void Tween::Pause(UpdateMethod tweenType) {
    if (TweensHolder* holder = Holder(tweenType)) {
        holder->Pause();
    }
}

void Tween::Resume(UpdateMethod tweenType) {
    if (TweensHolder* holder = Holder(tweenType)) {
        holder->Resume();
    }
}

void Tween::PauseAll() {
    Pause(UpdateMethod::PerFrame);
    Pause(UpdateMethod::PhysicsStep);
    Pause(UpdateMethod::LateFrame);
}

void Tween::ResumeAll() {
    Resume(UpdateMethod::PerFrame);
    Resume(UpdateMethod::PhysicsStep);
    Resume(UpdateMethod::LateFrame);
}

void Tween::Remove(UpdateMethod tweenType) {
    // The holder stays in place after KillAll, so new cases can be started straight away.
    if (TweensHolder* holder = Holder(tweenType)) {
        holder->KillAll();
    }
}

void Tween::RemoveAll() {
    Remove(UpdateMethod::PerFrame);
    Remove(UpdateMethod::PhysicsStep);
    Remove(UpdateMethod::LateFrame);
}

void Tween::AddTween(std::shared_ptr<TweenCase> tweenCase) {
    // A running case is not added twice, and an ended one is never reused.
    if (!tweenCase || tweenCase->ActiveID() >= 0 || tweenCase->IsKilling()) {
        return;
    }
    TweensHolder* holder = tweens[static_cast<std::size_t>(tweenCase->UpdateMethodIndex())].get();
    // StartTween still returns a handle to the refused case, whose ActiveID stays -1.
    if (!holder) {
        Engine::Debug::LogError(
            "[Tween]: The tween engine is not initialised; the tween case was not started.");
        return;
    }
    // Recording comes after the refusals above, because a collection would wait forever for a
    // member that never ran. It also has to precede the move below, which empties the pointer.
    if (isActiveTweenCaseCollectionEnabled && activeTweenCaseCollection) {
        activeTweenCaseCollection->AddTween(TweenCaseHandle(tweenCase));
    }
    holder->AddTween(std::move(tweenCase));
}

void Tween::MarkForKilling(TweenCase& tweenCase) {
    // The index still names the holder running the case, because SetUpdateMethod cannot change it
    // meanwhile.
    if (TweensHolder* holder = tweens[static_cast<std::size_t>(tweenCase.UpdateMethodIndex())].get()) {
        holder->MarkForKilling(tweenCase);
    }
}

std::shared_ptr<TweenCaseCollection> Tween::BeginTweenCaseCollection() {
    // Recordings do not nest: a second Begin replaces the current collection, which stays with
    // whoever holds it but gains no more cases.
    activeTweenCaseCollection = std::make_shared<TweenCaseCollection>();
    isActiveTweenCaseCollectionEnabled = true;
    return activeTweenCaseCollection;
}

void Tween::EndTweenCaseCollection() {
    isActiveTweenCaseCollectionEnabled = false;
    // Only the engine's reference goes; the collection lives on while the caller keeps the pointer
    // from Begin.
    activeTweenCaseCollection.reset();
}

void Tween::DestroyObject() {
    if (instance) {
        instance->StopAllCoroutines();
    }
    // The instance and hooks remain, so the engine keeps running with emptied holders.
    UnloadHolders();
}

void Tween::UnloadStatic() {
    instance = nullptr;
    UnloadHolders();
    activeTweenCaseCollection.reset();
    isActiveTweenCaseCollectionEnabled = false;
}

// Empties the holders without destroying them, so Holder still returns them afterwards.
void Tween::UnloadHolders() {
    for (auto& holder : tweens) {
        if (holder) {
            holder->Unload();
        }
    }
}

}  // namespace Lumaris
