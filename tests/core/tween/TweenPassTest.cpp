/*
 * Steps a world in frames of 1/8 s and checks in which frame, in what order and how often tween
 * callbacks run. The rules of a single pass are a table of scenarios, each a script that acts
 * before its frames plus the log it must leave, and PassRules plays them one after another on the
 * same component. The tests after it cover the holders of the update methods, handles to ended or
 * empty cases, collections, routines, unloading, and the release of callbacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "TweenFixture.h"
#include "core/tween/Tween.h"
#include "core/tween/TweenExtensions.h"

namespace Lumaris {
namespace {

using Engine::Time;
// At namespace scope, the table's captureless lambdas can use it without the class name.
constexpr float kFrame = TweenFixture::kFrame;

// One scenario of the pass rules: `before` runs before each frame (with the number of the frame about
// to run, 1 first), then the frame runs; the log must read `expected` at the end.
struct Timeline {
    const char* name;
    int frames;
    // The map lasts for the whole scenario, so a handle stored before frame 1 can be used before a
    // later frame or inside a callback.
    std::function<void(TweenFixture&, std::map<std::string, TweenCaseHandle>&, int)> before;
    std::vector<std::string> expected;
};

using TweenTimelineTest = TweenFixture;

// A case that logs every advancing step of its own.
TweenCaseHandle Ticker(TweenFixture& test, const std::string& label,
                       UpdateMethod method = UpdateMethod::PerFrame) {
    // Nothing completes this case, so it logs in each pass until it is killed or removed. The
    // label is captured by copy because the argument may be a temporary that is gone when the
    // first pass runs.
    return Tween::DoWaitForCondition([&test, label](TweenCase&) { test.Mark(label); }, false, method);
}

// Numbers in `expected` count from the scenario's start. A mark made in the script itself carries
// the number of the frame before, since the world hasn't stepped yet: one made before frame 2
// reads "1:".
const Timeline kTimelines[] = {
    {"delayed call runs once its time has run out, never earlier",
     5,
     [](auto& t, auto&, int frame) {
         if (frame == 1) {
             // 0.5 s is exactly four frames of 0.125 s, so the call falls in frame 4; the fifth
             // frame shows that it doesn't repeat.
             Tween::DelayedCall(0.5f, [&t] { t.Mark("call"); });
         }
     },
     {"4:call"}},
    {"delayed call with no delay runs at once",
     1,
     [](auto& t, auto&, int frame) {
         if (frame == 1) {
             // Without a delay the callback runs inside DelayedCall, before any step, and there is
             // no case to hand back, so the handle is empty.
             EXPECT_TRUE(Tween::DelayedCall(0.0f, [&t] { t.Mark("now"); }).IsEmpty());
             Tween::DelayedCall(-1.0f, [&t] { t.Mark("negative"); });
         }
     },
     {"0:now", "0:negative"}},
    {"next frame: second step by default, first step with offset 0",
     3,
     [](auto& t, auto&, int frame) {
         if (frame == 1) {
             Tween::NextFrame([&t] { t.Mark("default"); });
             Tween::NextFrame([&t] { t.Mark("offset0"); }, 0);
         }
     },
     {"1:offset0", "2:default"}},
    {"next frame started inside its own pass counts that pass",
     3,
     [](auto& t, auto&, int frame) {
         if (frame == 1) {
             // The inner cases start during the pass of frame 1, and that pass still reaches them:
             // offset 0 runs in frame 1, offset 1 in frame 2.
             Tween::DelayedCall(kFrame, [&t] {
                 t.Mark("start");
                 Tween::NextFrame([&t] { t.Mark("offset0"); }, 0);
                 Tween::NextFrame([&t] { t.Mark("offset1"); }, 1);
             });
         }
     },
     {"1:start", "1:offset0", "2:offset1"}},
    {"cases started during a pass run in it, in start order",
     1,
     [](auto& t, auto&, int frame) {
         if (frame == 1) {
             // E starts while A runs but goes behind B, which was already queued, so the order is
             // A, B, E.
             Tween::DoWaitForCondition([&t](TweenCase& self) {
                 t.Mark("A");
                 Ticker(t, "E");
                 self.Complete();
             });
             Ticker(t, "B");
         }
     },
     {"1:A", "1:B", "1:E"}},
    {"start A, B, C, kill B, start D runs A, C, D",
     2,
     [](auto& t, auto& cases, int frame) {
         if (frame == 1) {
             cases["A"] = Ticker(t, "A");
             cases["B"] = Ticker(t, "B");
             cases["C"] = Ticker(t, "C");
         }
         if (frame == 2) {
             // The second kill finds the case inactive and returns false. D doesn't take B's place
             // in the order; it runs after C.
             EXPECT_TRUE(cases["B"].KillActive());
             EXPECT_FALSE(cases["B"].KillActive());
             Ticker(t, "D");
         }
     },
     {"1:A", "1:B", "1:C", "2:A", "2:C", "2:D"}},
    {"a kill inside a pass takes the case out at once and leaves the others",
     2,
     [](auto& t, auto& cases, int frame) {
         if (frame == 1) {
             // `cases` is captured by reference because B doesn't exist yet when A is started. B
             // is filled in before the first pass, in which A kills it, so B never logs. In frame
             // 2 A's kill meets a dead case and changes nothing.
             cases["A"] = Tween::DoWaitForCondition([&t, &cases](TweenCase&) {
                 t.Mark("A");
                 cases["B"].KillActive();
             });
             cases["B"] = Ticker(t, "B");
             cases["C"] = Ticker(t, "C");
         }
     },
     {"1:A", "1:C", "2:A", "2:C"}},
    {"complete takes effect in the next step, with the end value",
     3,
     [](auto& t, auto& cases, int frame) {
         if (frame == 1) {
             // 8 units in 8 s is one unit per second, so the first frame gives 0.125.
             cases["f"] = Tween::DoFloat(0.0f, 8.0f, 8.0f, [&t](float v) {
                              t.Mark(Engine::ToText(v));
                          }).OnComplete([&t] { t.Mark("done"); });
         }
         if (frame == 2) {
             // CompleteActive runs no callback itself, so "completed" is logged first. The next
             // step then delivers 8 twice, once as the step's value and once as the end value,
             // before "done". A second request returns false.
             EXPECT_TRUE(cases["f"].CompleteActive());
             EXPECT_FALSE(cases["f"].CompleteActive());
             t.Mark("completed");
         }
     },
     {"1:0.125", "1:completed", "2:8", "2:8", "2:done"}},
    {"zero duration completes in the first step",
     2,
     [](auto& t, auto&, int frame) {
         if (frame == 1) {
             // The start value 2 is never delivered; the end value comes twice, as in any
             // completing step here.
             Tween::DoFloat(2.0f, 3.0f, 0.0f, [&t](float v) { t.Mark(Engine::ToText(v)); });
         }
     },
     {"1:3", "1:3"}},
    {"the excess of the last delay step is dropped",
     5,
     [](auto& t, auto&, int frame) {
         if (frame == 1) {
             // The delay is one and a half frames and runs out in frame 2 with 0.0625 s to spare.
             // Frame 3 gives 0.125 / 0.25 = 0.5; had the spare time counted, it would give 0.75.
             Tween::DoFloat(
                 0.0f, 1.0f, 0.25f, [&t](float v) { t.Mark(Engine::ToText(v)); }, 0.1875f);
         }
     },
     {"3:0.5", "4:1", "4:1"}},
    {"time-reached callbacks: at their threshold, never in the completing step",
     9,
     [](auto& t, auto&, int frame) {
         if (frame == 1) {
             // Progress grows by 0.125 a frame, so 0.25 falls in frame 2 and 0.5 in frame 4,
             // whatever the order of registration. 0.95 lies between frame 7 (0.875) and frame 8,
             // which completes the case, so it isn't reported, and neither is 1.
             Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) {})
                 .OnTimeReached(0.5f, [&t] { t.Mark("half"); })
                 .OnTimeReached(0.25f, [&t] { t.Mark("quarter"); })
                 .OnTimeReached(0.95f, [&t] { t.Mark("never"); })
                 .OnTimeReached(1.0f, [&t] { t.Mark("never"); })
                 .OnComplete([&t] { t.Mark("done"); });
         }
     },
     {"2:quarter", "4:half", "8:done"}},
    {"time scale 0 stops scaled cases and their delays, unscaled ones run on",
     4,
     [](auto& t, auto&, int frame) {
         if (frame == 1) {
             // Scaled time stands still for frames 1 and 2. From frame 3 the scaled call and the
             // next-frame case run at once, while the delayed float spends frame 3 on its delay
             // and frame 4 on its duration.
             Time::timeScale = 0.0f;
             Tween::DelayedCall(kFrame, [&t] { t.Mark("scaled"); });
             Tween::DoFloat(
                 0.0f, 1.0f, kFrame, [](float) {}, kFrame)
                 .OnComplete([&t] { t.Mark("delayed"); });
             Tween::DelayedCall(
                 kFrame, [&t] { t.Mark("unscaled"); }, true);
             Tween::NextFrame([&t] { t.Mark("next"); }, 0, false);
         }
         if (frame == 3) {
             Time::timeScale = 1.0f;
         }
     },
     {"1:unscaled", "3:scaled", "3:next", "4:delayed"}},
    {"a case killed in its own completion callback leaves once",
     2,
     [](auto& t, auto& cases, int frame) {
         if (frame == 1) {
             // The callback finds its own handle through the map, as the handle is only assigned
             // after DelayedCall returns. Two kills during completion must not remove a neighbour
             // as well, so "other" still has to log in both frames.
             cases["a"] = Tween::DelayedCall(kFrame, [&t, &cases] {
                 t.Mark("done");
                 cases["a"].Kill().Kill();
             });
             Ticker(t, "other");
         }
     },
     {"1:done", "1:other", "2:other"}},
};

TEST_F(TweenTimelineTest, PassRules) {
    for (const Timeline& timeline : kTimelines) {
        SCOPED_TRACE(timeline.name);
        // A scenario may change the time scale, so each one starts from 1.
        Time::timeScale = 1.0f;
        // Cases left from the last scenario may hold a reference to its `cases` map, which is gone
        // by now, so they must be removed before the next Step. The log is cleared after that step
        // to start empty.
        Tween::RemoveAll();
        Step();
        events.clear();
        const std::int64_t start = Time::frameCount;
        std::map<std::string, TweenCaseHandle> cases;
        for (int frame = 1; frame <= timeline.frames; ++frame) {
            timeline.before(*this, cases, frame);
            Step();
        }
        // Frame numbers relative to the scenario's start.
        std::vector<std::string> relative;
        for (const std::string& event : events) {
            const auto colon = event.find(':');
            // An event "12:call" with a start of 8 becomes "4:call". Only the first colon
            // separates the number, so a label may contain others.
            relative.push_back(Engine::ToText(std::stoll(event.substr(0, colon)) - start) +
                               event.substr(colon));
        }
        EXPECT_EQ(relative, timeline.expected);
    }
}

TEST_F(TweenFixture, PassesRunPhysicsThenFrameThenLate) {
    std::vector<std::string> order;
    auto logger = [&order](const char* label) {
        return [&order, label](TweenCase&) {
            // Several fixed steps can fall into one frame, so repeats of the same label are folded
            // into one entry.
            if (order.empty() || order.back() != label) {
                order.push_back(label);
            }
        };
    };
    // Started in the reverse of the expected order, so the result can only come from the order of
    // the passes.
    Tween::DoWaitForCondition(logger("late"), false, UpdateMethod::LateFrame);
    Tween::DoWaitForCondition(logger("frame"), false, UpdateMethod::PerFrame);
    Tween::DoWaitForCondition(logger("physics"), false, UpdateMethod::PhysicsStep);
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"physics", "frame", "late"}));
}

TEST_F(TweenFixture, PhysicsCasesAdvanceOncePerFixedStep) {
    int steps = 0;
    Tween::DoWaitForCondition([&steps](TweenCase&) { ++steps; }, false, UpdateMethod::PhysicsStep);
    world.StepSeconds(1.0);
    // Expects 50 fixed steps in a second, with one to spare for where the step boundaries fall.
    EXPECT_NEAR(steps, 50, 1);
}

TEST_F(TweenFixture, HolderGrowsByFiftyWithOneWarning) {
    // Fills the 300 slots that the fixture's Init asked for; none of the calls is due, as no frame
    // is stepped.
    for (int i = 0; i < 300; ++i) {
        Tween::DelayedCall(1.0f, [] {});
    }
    EXPECT_EQ(world.Log().Count(Engine::LogType::Warning), 0);
    // The 301st case is the first without a slot.
    Tween::DelayedCall(1.0f, [] {});
    EXPECT_EQ(Tween::Holder(UpdateMethod::PerFrame)->Capacity(), 350);
    EXPECT_EQ(world.Log().Messages(Engine::LogType::Warning),
              (std::vector<std::string>{
                  "[Tween]: The amount of the tweens (update) was adjusted. Current size - 350. "
                  "Change the default amount to prevent performance leak!"}));
    EXPECT_EQ(Tween::Holder(UpdateMethod::PerFrame)->TweensCount(), 301);
}

TEST_F(TweenFixture, KilledCasesLeaveTheHolderAndTheRestKeepsItsOrder) {
    std::vector<TweenCaseHandle> cases;
    std::vector<int> ran;
    for (int i = 0; i < 6; ++i) {
        cases.push_back(Tween::DoWaitForCondition([&ran, i](TweenCase&) { ran.push_back(i); }));
    }
    // Kills two neighbours and the last case, so both a gap in the middle and one at the end have
    // to close, leaving 0, 3, 4.
    cases[1].Kill();
    cases[2].Kill();
    cases[5].Kill();
    Step();
    EXPECT_EQ(Tween::Holder(UpdateMethod::PerFrame)->TweensCount(), 3);
    Tween::DoWaitForCondition([&ran](TweenCase&) { ran.push_back(6); });
    // Drops the entries of the first step, so that only the order after the removal is compared.
    ran.clear();
    Step();
    EXPECT_EQ(ran, (std::vector<int>{0, 3, 4, 6}));
    for (int slot = 0; slot < 4; ++slot) {
        // Each remaining case carries its new slot number after the gaps closed; a killed one has
        // -1.
        EXPECT_EQ(Tween::Holder(UpdateMethod::PerFrame)->At(slot)->ActiveID(), slot);
    }
    EXPECT_EQ(cases[1]->ActiveID(), -1);
    EXPECT_FALSE(cases[1].ExistsAndActive());
}

TEST_F(TweenFixture, PauseResumeAndRemovePerHolder) {
    int frameSteps = 0;
    int physicsSteps = 0;
    bool physicsCompleted = false;
    Tween::DoWaitForCondition([&frameSteps](TweenCase&) { ++frameSteps; });
    Tween::DoWaitForCondition([&physicsSteps](TweenCase&) { ++physicsSteps; }, false,
                              UpdateMethod::PhysicsStep)
        .OnComplete([&physicsCompleted] { physicsCompleted = true; });
    // Holders pause separately: the physics case goes on while the per-frame one stands still.
    Tween::Pause(UpdateMethod::PerFrame);
    Step(2);
    EXPECT_EQ(frameSteps, 0);
    EXPECT_GT(physicsSteps, 0);
    Tween::ResumeAll();
    Step();
    EXPECT_EQ(frameSteps, 1);
    // Removing a holder's cases ends them without their completion callback.
    Tween::Remove(UpdateMethod::PhysicsStep);
    Step();
    EXPECT_EQ(Tween::Holder(UpdateMethod::PhysicsStep)->TweensCount(), 0);
    EXPECT_EQ(Tween::Holder(UpdateMethod::PerFrame)->TweensCount(), 1);
    EXPECT_FALSE(physicsCompleted);
}

TEST_F(TweenFixture, CompleteOnAPausedCaseUnpausesIt) {
    bool done = false;
    auto handle = Tween::DelayedCall(5.0f, [&done] { done = true; }).Pause();
    Step();
    handle.Complete();
    // Complete must lift the pause, or the case would never get the step in which it finishes.
    EXPECT_FALSE(handle->IsPaused());
    Step();
    EXPECT_TRUE(done);
}

TEST_F(TweenFixture, CompletingStepInterpolatesAtExactlyOne) {
    std::vector<float> values;
    // Three frames of 0.125 s make 0.375 s, past the 0.3 s duration. Unclamped, the progress would
    // be 1.25, and CircIn takes the square root of 1 - t * t, which is NaN above 1.
    Tween::DoFloat(0.0f, 1.0f, 0.3f, [&values](float v) {
        values.push_back(v);
    }).SetEasing(Ease::Type::CircIn);
    Step(4);
    ASSERT_EQ(values.size(), 4u);  // three steps, then the end value
    for (float value : values) {
        EXPECT_FALSE(std::isnan(value));
        EXPECT_LE(value, 1.0f);
    }
    EXPECT_EQ(values[2], 1.0f);
}

TEST_F(TweenFixture, EmptyHandleIsASafeNoOp) {
    // A zero delay gives an empty handle even with a null callback, and each call in the chain
    // passes that emptiness on.
    const TweenCaseHandle empty = Tween::DelayedCall(0.0f, nullptr)
                                      .SetEasing(Ease::Type::BackOut)
                                      .SetDelay(1.0f)
                                      .OnComplete([] {})
                                      .Kill();
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(TweenExtensions::KillActive(empty));
    EXPECT_FALSE(TweenExtensions::CompleteActive(empty));
    EXPECT_FALSE(TweenExtensions::ExistsAndActive(empty));
    TweenExtensions::KillActive(std::vector<TweenCaseHandle>{empty, TweenCaseHandle()});
}

TEST_F(TweenFixture, EndedCaseKeptByACallerIsHarmless) {
    auto handle = Tween::DelayedCall(kFrame, [] {});
    Step(2);
    EXPECT_FALSE(handle.ExistsAndActive());
    EXPECT_FALSE(handle.KillActive());
    EXPECT_FALSE(handle.CompleteActive());
    // The handle still owns the ended case, but neither Complete nor StartTween may bring it back
    // into the holder.
    handle.Kill().Complete().StartTween();
    Step();
    EXPECT_EQ(Tween::Holder(UpdateMethod::PerFrame)->TweensCount(), 0);
}

TEST_F(TweenFixture, CompleteActiveOnArrayCompletesOnlyRunningCases) {
    int completed = 0;
    std::vector<TweenCaseHandle> cases = {Tween::DelayedCall(5.0f, [&completed] { ++completed; }),
                                          Tween::DelayedCall(5.0f, [&completed] { ++completed; })};
    cases[1].Kill();
    // The killed case is skipped, so only the first callback counts.
    TweenExtensions::CompleteActive(cases);
    Step();
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, SystemCasesDeliverTheirValues) {
    Engine::Color color;
    std::vector<float> action;
    Tween::DoColor(Engine::Color::black, Engine::Color::white, 0.5f,
                   [&color](const Engine::Color& c) { color = c; });
    Tween::DOAction<float>(
        host, [&action](const float& a, const float& b, float t) { action.push_back(a + (b - a) * t); },
        10.0f, 20.0f, 0.25f);
    Step();
    // One frame of 0.125 s out of 0.5 s is a quarter of the way from black to white.
    EXPECT_FLOAT_EQ(color.r, 0.25f);
    Step(4);
    EXPECT_EQ(color, Engine::Color::white);
    // Over 0.25 s the first frame reaches t = 0.5, which gives 15; the second reaches 20, followed
    // by the end value once more.
    EXPECT_EQ(action, (std::vector<float>{15.0f, 20.0f, 20.0f}));
}

TEST_F(TweenFixture, OnCompletedWaitsForTheOperation) {
    auto operation = std::make_shared<Engine::AsyncOperation>();
    int calls = 0;
    Tween::OnCompleted(operation, [&calls] { ++calls; });
    Engine::Time::timeScale = 0.0f;  // unscaled: runs regardless
    Step(3);
    // Progress of 0.9 isn't enough; the callback waits for 1 and then runs a single time, although
    // the operation stays complete.
    operation->SetProgress(0.9f);
    Step();
    EXPECT_EQ(calls, 0);
    operation->SetProgress(1.0f);
    Step();
    EXPECT_EQ(calls, 1);
    Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenFixture, CollectionCompletesOnceAfterItsLastMember) {
    // Cases started between Begin and End are recorded without being passed in, so a missing End
    // would also collect the later ones.
    auto collection = Tween::BeginTweenCaseCollection();
    Tween::DelayedCall(kFrame, [] {});
    Tween::DelayedCall(3 * kFrame, [] {});
    Tween::DelayedCall(3 * kFrame, [] {});
    Tween::EndTweenCaseCollection();
    Tween::DelayedCall(kFrame, [] {});  // not recorded
    ASSERT_EQ(collection->TweenCases().size(), 3u);
    int completions = 0;
    collection->OnComplete([&completions] { ++completions; });
    Step(2);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(TweenExtensions::KillActive(std::shared_ptr<TweenCaseCollection>()) == false);
    // Two members end in this same pass, yet the collection reports once.
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(TweenExtensions::KillActive(collection));
}

TEST_F(TweenFixture, CollectionCompletedAtOnceStillReportsOnce) {
    auto collection = Tween::BeginTweenCaseCollection();
    Tween::DelayedCall(5.0f, [] {});
    Tween::DelayedCall(5.0f, [] {});
    Tween::EndTweenCaseCollection();
    int completions = 0;
    collection->OnComplete([&completions] { ++completions; });
    // Both members finish in the next step, long before their 5 s, and still give a single report.
    collection->Complete();
    Step();
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, KilledCollectionNeverCompletes) {
    auto collection = Tween::BeginTweenCaseCollection();
    Tween::DelayedCall(kFrame, [] {});
    Tween::EndTweenCaseCollection();
    bool completed = false;
    collection->OnComplete([&completed] { completed = true; });
    EXPECT_TRUE(TweenExtensions::KillActive(collection));
    Step(3);
    EXPECT_FALSE(completed);
    // A collection without members has nothing to kill and returns false.
    EXPECT_FALSE(TweenExtensions::KillActive(std::make_shared<TweenCaseCollection>()));
}

// Endless by design and ended only from outside. `frames` is a reference kept across suspensions,
// so the caller's variable must outlive the routine.
Engine::Routine CountFrames(int& frames) {
    while (true) {
        ++frames;
        co_await Engine::NextFrame{};
    }
}

TEST_F(TweenFixture, HostedRoutinesStartAndStop) {
    int frames = 0;
    const Engine::RoutineHandle handle = Tween::InvokeRoutine(CountFrames(frames));
    // The routine runs up to its first co_await inside InvokeRoutine, so the count is 1 before any
    // step.
    EXPECT_EQ(frames, 1);
    Step(2);
    EXPECT_EQ(frames, 3);
    Tween::StopCustomRoutine(handle);
    Step(2);
    EXPECT_EQ(frames, 3);
    // With the component gone, InvokeRoutine returns an empty handle and the body never starts, so
    // `none` stays 0.
    Tween::UnloadStatic();
    int none = 0;
    EXPECT_TRUE(Tween::InvokeRoutine(CountFrames(none)).IsEmpty());
    EXPECT_EQ(none, 0);
}

TEST_F(TweenFixture, UnloadDropsEveryCaseWithoutCallbacks) {
    bool called = false;
    auto handle = Tween::DelayedCall(kFrame, [&called] { called = true; });
    Tween::UnloadStatic();
    // The call was due in the first of these frames.
    Step(3);
    EXPECT_FALSE(called);
    EXPECT_FALSE(handle.ExistsAndActive());
    EXPECT_EQ(Tween::Holder(UpdateMethod::PerFrame)->TweensCount(), 0);
}

TEST_F(TweenFixture, UnloadInsideAPassIsDeferredToItsEnd) {
    int later = 0;
    Tween::DelayedCall(kFrame, [] { Tween::UnloadStatic(); });
    // Queued behind the unloading call in the same pass. It must not advance after the unload was
    // asked for, even though the holder is cleared only when the pass ends.
    Tween::DoWaitForCondition([&later](TweenCase&) { ++later; });
    Step(2);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(Tween::Holder(UpdateMethod::PerFrame)->TweensCount(), 0);
}

// Each way a case can end; the callbacks hold `token`, which must be freed once the case is over even
// though the test still keeps the case's handle.
TEST_F(TweenFixture, EndedOrKilledCasesReleaseTheirCallbacks) {
    const struct {
        const char* name;
        std::function<TweenCaseHandle(std::function<void()>)> start;
        // Each row runs framesBeforeKill steps, then the kill or unload if set, then framesAfter
        // steps. Zero steps afterwards means the callbacks must be released by the kill or unload
        // itself.
        int framesBeforeKill;
        bool kill;
        bool unload;
        int framesAfter;
    } cases[] = {
        {"completes", [](auto callback) { return Tween::DelayedCall(kFrame, std::move(callback)); }, 0, false,
         false, 2},
        {"killed while running", [](auto callback) { return Tween::DelayedCall(1.0f, std::move(callback)); },
         1, true, false, 1},
        {"killed before it starts",
         [](auto callback) {
             // Built directly and never started, so no holder knows this case and Kill alone has
             // to free the callback.
             return TweenCaseHandle(std::make_shared<SystemTweenCases::Default>())
                 .OnComplete(std::move(callback));
         },
         0, true, false, 0},
        {"value callback, completes",
         [](auto callback) { return Tween::DoFloat(0.0f, 1.0f, kFrame, [callback](float) { callback(); }); },
         0, false, false, 2},
        {"time reached, unloaded",
         [](auto callback) {
             // The 0.9 s threshold is never reached, as no frame is stepped.
             return Tween::DelayedCall(1.0f, nullptr).OnTimeReached(0.9f, std::move(callback));
         },
         0, false, true, 0},
    };
    for (const auto& c : cases) {
        auto token = std::make_shared<int>(0);
        const std::weak_ptr<int> watch = token;
        const TweenCaseHandle handle = c.start([token] { ++*token; });
        // From here the case's callback is the only owner. The check below proves that it does
        // hold the token; otherwise the final check would pass without showing anything.
        token.reset();
        ASSERT_FALSE(watch.expired()) << c.name;
        Step(c.framesBeforeKill);
        if (c.kill) {
            handle.Kill();
        }
        if (c.unload) {
            Tween::Holder(UpdateMethod::PerFrame)->Unload();
        }
        Step(c.framesAfter);
        EXPECT_TRUE(watch.expired()) << c.name;
    }
}

TEST_F(TweenFixture, ACallbackHoldingItsOwnCaseDoesNotKeepItAlive) {
    auto handle = Tween::DelayedCall(kFrame, nullptr);
    // Makes a cycle: the case owns the callback, and the callback's copy of the handle owns the
    // case. Reference counts alone would never free either, so ending the case has to drop the
    // callback.
    handle.OnComplete([handle] { handle.Get(); });
    const std::weak_ptr<TweenCase> watch = handle.Shared();
    // Gives up the test's own reference, leaving the cycle and the holder.
    handle.Reset();
    Step(2);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace Lumaris
