/*
 * Checks an event's subscriber list through subscribing, removal, destruction and removal during a
 * call. Callbacks append to the shared calls vector, which SetUp empties, so its contents show
 * both who was called and in what order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

std::vector<int> calls;

class Listener : public Behaviour {
public:
    void OnValue(int value) { calls.push_back(value); }
    void OnOther(int value) { calls.push_back(-value); }
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    TestWorld world;
    Event<int> event;
};

TEST_F(EventTest, CallsSubscribersInOrderAndRemovesByIdentity) {
    Listener* a = GameObject::Create("A")->AddComponent<Listener>();
    Listener* b = GameObject::Create("B")->AddComponent<Listener>();
    event.Add(a, &Listener::OnValue);
    event.Add(b, &Listener::OnValue);
    event.Add(a, &Listener::OnOther);
    // Removal matches object and method together, so a's OnOther stays. Invoke(3) then gives 3
    // from b and -3 from a.
    event.Remove(a, &Listener::OnValue);
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<int>{3, -3}));
}

TEST_F(EventTest, DestroyedSubscriberIsSkippedAndDropped) {
    Listener* a = GameObject::Create("A")->AddComponent<Listener>();
    event.Add(a, &Listener::OnValue);
    event.Add([](int value) { calls.push_back(value * 10); });
    Destroy(a->gameObject());
    world.Step();
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{10}));
    // Counted after Invoke, when the dead entry must be gone and only the lambda remains.
    EXPECT_EQ(event.Count(), 1);
}

TEST_F(EventTest, SubscriberRemovingItselfDuringInvokeIsSafe) {
    int token = 0;
    // Captures token by reference because Add returns its value only after the lambda exists.
    // Invoke(1) records 1 and 2; Invoke(5) reaches only the second subscriber and records 6.
    token = event.Add([&](int value) {
        calls.push_back(value);
        event.Remove(token);
    });
    event.Add([](int value) { calls.push_back(value + 1); });
    event.Invoke(1);
    event.Invoke(5);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 6}));
}

}  // namespace
}  // namespace Engine
