/*
 * Drives the frame loop from one static state: hooks per phase, the list of behaviours and the
 * running routines. Step advances the clock, runs fixed steps, starts and updates behaviours,
 * ticks routines, and leaves destroys, scene loads and list compaction for the end. User code can
 * call back in at almost any point, so loops that run it go by index or over copies, unregistered
 * behaviours leave null holes, and stopped routines are only flagged until no routine is being
 * advanced.
 */
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr std::size_t kPhaseCount = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;

struct Hook {
    int id;
    int order;
    std::function<void()> function;
};

struct RoutineEntry {
    std::uint64_t id = 0;
    Routine::Handle top;
    Ref<Behaviour> owner;
    // Tells a routine that never had an owner from one whose owner is gone; in both cases the Ref
    // reads as null.
    bool owned = false;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

struct RuntimeState {
    std::array<std::vector<Hook>, kPhaseCount> hooks;
    int nextHookId = 1;
    std::vector<Behaviour*> behaviours;
    bool behavioursHaveHoles = false;
    // Held by pointer, so an entry stays put when a routine starts another and the vector grows.
    std::vector<std::unique_ptr<RoutineEntry>> routines;
    std::uint64_t nextRoutineId = 1;
    // Above zero while routine code may be on the stack; SweepRoutines frees nothing until it is
    // back to zero.
    int routineTickDepth = 0;
    double fixedAccumulator = 0.0;
    bool inFrame = false;
};

RuntimeState& State() {
    static RuntimeState state;
    return state;
}

void RunHooks(FramePhase phase) {
    // A copy, so hooks may add or remove hooks while the phase runs.
    const std::vector<Hook> hooks = State().hooks[static_cast<std::size_t>(phase)];
    // Since the copy is what runs, a hook removed during the phase is still called in this pass,
    // and an added one waits for the next.
    for (const Hook& hook : hooks) {
        hook.function();
    }
}

template <typename Call>
void ForEachLiveBehaviour(Call call) {
    auto& behaviours = State().behaviours;
    // Behaviours registered by a callback lie past this count and wait for the next pass.
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour && !behaviour->IsDestroying() && behaviour->IsActiveAndEnabled()) {
            call(*behaviour);
        }
    }
}

void DestroyChain(Routine::Handle top) {
    std::vector<Routine::Handle> chain;
    for (Routine::Handle handle = top; handle; handle = handle.promise().child) {
        chain.push_back(handle);
    }
    // Frames go innermost first, because a child may use locals of the routine that awaits it. The
    // links are collected beforehand, since destroying a frame also destroys the promise that
    // names the next one.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        it->destroy();
    }
}

Routine::Handle Deepest(Routine::Handle top) {
    Routine::Handle handle = top;
    while (handle.promise().child) {
        handle = handle.promise().child;
    }
    return handle;
}

void PopFinishedChild(Routine::Handle top, Routine::Handle child) {
    for (Routine::Handle handle = top; handle; handle = handle.promise().child) {
        if (handle.promise().child == child) {
            // Cutting the link first keeps the parent from naming a freed frame, and makes its
            // Child wait ready.
            handle.promise().child = nullptr;
            child.destroy();
            return;
        }
    }
}

bool ResumeOnce(Routine::Handle handle) {
    Routine::promise_type& promise = handle.promise();
    if (!promise.started) {
        promise.started = true;
    } else if (promise.IsReady()) {
        promise.waitKind = Routine::WaitKind::None;
        promise.condition = nullptr;
        promise.operation.reset();
    } else {
        return false;
    }
    handle.resume();
    return true;
}

// Resumes the innermost routine of the chain for as long as what it waits on is ready.
void Advance(RoutineEntry& entry) {
    entry.running = true;
    // If A awaits B and B awaits NextFrame, one call resumes A, then B, then stops on B's wait. A
    // frame later B ends, is popped, and A goes on within the same call.
    while (!entry.stopped) {
        const Routine::Handle handle = Deepest(entry.top);
        // A routine that was stopped while it ran is not touched further; the sweep frees its
        // chain once nothing is running.
        if (!ResumeOnce(handle) || entry.stopped) {
            break;
        }
        if (handle.done()) {
            if (handle == entry.top) {
                entry.finished = true;
                break;
            }
            PopFinishedChild(entry.top, handle);
        }
    }
    entry.running = false;
}

void SweepRoutines() {
    RuntimeState& state = State();
    if (state.routineTickDepth > 0) {
        return;
    }
    std::erase_if(state.routines, [](const std::unique_ptr<RoutineEntry>& entry) {
        // A running entry is kept even when stopped, since destroying a coroutine that is not
        // suspended is undefined.
        if (entry->running || !(entry->stopped || entry->finished)) {
            return false;
        }
        DestroyChain(entry->top);
        return true;
    });
}

bool OwnerAllowsRunning(const RoutineEntry& entry) {
    if (!entry.owned) {
        return true;
    }
    const Behaviour* owner = entry.owner.Get();
    return owner && !owner->IsDestroying() && owner->IsActiveAndEnabled();
}

void TickRoutines() {
    RuntimeState& state = State();
    ++state.routineTickDepth;
    // Routines started during the tick are left out, as StartRoutine has already advanced them
    // once.
    const std::size_t count = state.routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *state.routines[i];
        if (entry.stopped || entry.finished) {
            continue;
        }
        if (!OwnerAllowsRunning(entry)) {
            // Disabling the owner ends the routine for good; enabling it again does not resume it.
            entry.stopped = true;
            continue;
        }
        Advance(entry);
    }
    --state.routineTickDepth;
    SweepRoutines();
}

void RunPendingStarts() {
    ForEachLiveBehaviour([](Behaviour& behaviour) {
        if (!behaviour.HasStarted()) {
            behaviour.MarkStarted();
            behaviour.Start();
        }
    });
}

void RunFixedSteps() {
    RuntimeState& state = State();
    state.fixedAccumulator += Time::deltaTime;
    const float frameDelta = Time::deltaTime;
    // Caps the catch-up work: with a maximum delta of 0.5 and a fixed step of 0.25 the limit is 3
    // steps.
    const int maxSteps = std::max(1, static_cast<int>(Time::maximumDeltaTime / Time::fixedDeltaTime) + 1);
    int steps = 0;
    // With a step of 0.25, a leftover of 0.125 and a frame of 0.5, the accumulator holds 0.625:
    // two steps run and 0.125 is carried over.
    while (state.fixedAccumulator >= Time::fixedDeltaTime && steps < maxSteps) {
        state.fixedAccumulator -= Time::fixedDeltaTime;
        ++steps;
        Time::inFixedTimeStep = true;
        Time::deltaTime = Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        RunPendingStarts();
        ForEachLiveBehaviour([](Behaviour& behaviour) {
            if (behaviour.HasStarted()) {
                behaviour.FixedUpdate();
            }
        });
        RunHooks(FramePhase::FixedUpdate);
        RunHooks(FramePhase::Physics);
        RunHooks(FramePhase::AfterPhysics);
        Time::inFixedTimeStep = false;
    }
    if (steps == maxSteps) {
        // At the cap, backlog beyond one step is dropped, so a slow frame does not burden the
        // following ones.
        state.fixedAccumulator = std::min(state.fixedAccumulator, static_cast<double>(Time::fixedDeltaTime));
    }
    Time::deltaTime = frameDelta;
}

void AdvanceClock(float unscaledDelta) {
    // Both clocks use the clamped value. With a maximum of 0.5 and a timeScale of 0.5, a 2 second
    // stall adds 0.5 to unscaledTime and 0.25 to time.
    const float delta = std::clamp(unscaledDelta, 0.0f, Time::maximumDeltaTime);
    ++Time::frameCount;
    Time::unscaledDeltaTime = delta;
    Time::deltaTime = delta * Time::timeScale;
    Time::unscaledTime += delta;
    Time::time += Time::deltaTime;
    Time::timeSinceLevelLoad += Time::deltaTime;
    Time::fixedUnscaledDeltaTime =
        Time::timeScale > 0.0f ? Time::fixedDeltaTime / Time::timeScale : Time::fixedDeltaTime;
}

void CompactBehaviours() {
    RuntimeState& state = State();
    if (!state.behavioursHaveHoles) {
        return;
    }
    std::erase(state.behaviours, nullptr);
    for (std::size_t i = 0; i < state.behaviours.size(); ++i) {
        // Unregister finds a behaviour by this index, so it must follow every move.
        state.behaviours[i]->SetRuntimeIndex(i);
    }
    state.behavioursHaveHoles = false;
}

}  // namespace

void Runtime::Step(float unscaledDelta) {
    RuntimeState& state = State();
    state.inFrame = true;
    AdvanceClock(unscaledDelta);
    RunHooks(FramePhase::Input);
    RunFixedSteps();
    // Fixed steps may not have run this frame, so pending starts are handled here too, before the
    // first Update.
    RunPendingStarts();
    ForEachLiveBehaviour([](Behaviour& behaviour) {
        if (behaviour.HasStarted()) {
            behaviour.Update();
        }
    });
    RunHooks(FramePhase::Update);
    RunHooks(FramePhase::AfterUpdate);
    TickRoutines();
    RunHooks(FramePhase::Routines);
    ForEachLiveBehaviour([](Behaviour& behaviour) {
        if (behaviour.HasStarted()) {
            behaviour.LateUpdate();
        }
    });
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::AfterLateUpdate);
    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::EndOfFrame);
    DestroyQueue::Flush();
    SceneManager::ProcessLoads();
    CompactBehaviours();
    state.inFrame = false;
}

bool Runtime::IsInFrame() {
    return State().inFrame;
}

int Runtime::AddHook(FramePhase phase, std::function<void()> hook, int order) {
    RuntimeState& state = State();
    auto& hooks = state.hooks[static_cast<std::size_t>(phase)];
    const int id = state.nextHookId++;
    // upper_bound puts a hook after those of equal order, so equal hooks run in the order they
    // were added: adding order 0 to 0, 0, 5 lands at index 2.
    const auto position = std::upper_bound(hooks.begin(), hooks.end(), order,
                                           [](int value, const Hook& h) { return value < h.order; });
    hooks.insert(position, Hook{id, order, std::move(hook)});
    return id;
}

void Runtime::RemoveHook(int id) {
    for (auto& hooks : State().hooks) {
        std::erase_if(hooks, [id](const Hook& hook) { return hook.id == id; });
    }
}

void Runtime::SendApplicationFocus(bool hasFocus) {
    ForEachLiveBehaviour([hasFocus](Behaviour& behaviour) { behaviour.OnApplicationFocus(hasFocus); });
}

void Runtime::SendApplicationPause(bool paused) {
    ForEachLiveBehaviour([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void Runtime::SendApplicationQuit() {
    ForEachLiveBehaviour([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

RoutineHandle Runtime::StartRoutine(Routine routine, Behaviour* owner) {
    if (!routine.IsValid()) {
        return {};
    }
    RuntimeState& state = State();
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = state.nextRoutineId++;
    entry->top = routine.Release();
    entry->owner = owner;
    entry->owned = owner != nullptr;
    RoutineEntry& started = *entry;
    state.routines.push_back(std::move(entry));
    ++state.routineTickDepth;
    Advance(started);
    --state.routineTickDepth;
    // Read before the sweep, which frees the entry if the routine already finished in its first
    // run.
    const RoutineHandle handle(started.id);
    SweepRoutines();
    return handle;
}

void Runtime::StopRoutine(RoutineHandle handle) {
    for (auto& entry : State().routines) {
        if (entry->id == handle.Id()) {
            entry->stopped = true;
        }
    }
    SweepRoutines();
}

bool Runtime::IsRoutineRunning(RoutineHandle handle) {
    for (const auto& entry : State().routines) {
        if (entry->id == handle.Id()) {
            return !entry->stopped && !entry->finished;
        }
    }
    return false;
}

void Runtime::StopRoutinesOf(const Behaviour* owner) {
    for (auto& entry : State().routines) {
        // Compares the stored slot without resolving the handle, so it still matches an owner that
        // no longer resolves.
        if (entry->owned && entry->owner.Slot() == owner->GetInstanceID()) {
            entry->stopped = true;
        }
    }
    SweepRoutines();
}

// The id counters are not reset, so a hook id or RoutineHandle kept from before matches nothing
// created later.
void Runtime::Shutdown() {
    RuntimeState& state = State();
    for (auto& entry : state.routines) {
        entry->stopped = true;
    }
    state.routineTickDepth = 0;
    SweepRoutines();
    SceneManager::Reset();
    DestroyQueue::Clear();
    for (auto& hooks : state.hooks) {
        hooks.clear();
    }
    state.behaviours.clear();
    state.behavioursHaveHoles = false;
    state.fixedAccumulator = 0.0;
    state.inFrame = false;
    Time::Reset();
}

void Runtime::Register(Behaviour* behaviour) {
    RuntimeState& state = State();
    behaviour->SetRuntimeIndex(state.behaviours.size());
    state.behaviours.push_back(behaviour);
}

void Runtime::Unregister(Behaviour* behaviour) {
    RuntimeState& state = State();
    const std::size_t index = behaviour->RuntimeIndex();
    if (index < state.behaviours.size() && state.behaviours[index] == behaviour) {
        state.behaviours[index] = nullptr;
        state.behavioursHaveHoles = true;
    }
    StopRoutinesOf(behaviour);
}

}  // namespace Engine
