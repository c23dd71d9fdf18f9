/*
 * Checks the order in which an event calls its listeners, what a listener may change in the list
 * while it is being called, and that clearing runtime listeners leaves authored ones in place.
 */
#include "engine/events/Event.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

TEST(EventTest, RuntimeListenersRunInSubscriptionOrder)
{
    Engine::Event<int> event;
    std::vector<std::string> calls;
    event.AddListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
    event.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Invoke(7);
    EXPECT_THAT(calls, ::testing::ElementsAre("a7", "b7"));
}

TEST(EventTest, ListenersChangedDuringARaiseTakeEffectSafely)
{
    Engine::Event<> event;
    std::vector<std::string> calls;
    int second = 0;
    event.AddListener([&] {
        calls.push_back("first");
        // The removed listener has not run yet in this raise and must be skipped at once, while
        // the one added below waits for the next raise.
        event.RemoveListener(second);
        event.AddListener([&] { calls.push_back("added"); });
    });
    // The lambda above holds second by reference, so the id stored here is known by the time
    // Invoke runs.
    second = event.AddListener([&] { calls.push_back("second"); });
    event.Invoke();
    EXPECT_THAT(calls, ::testing::ElementsAre("first"));
    calls.clear();
    event.Invoke();
    EXPECT_THAT(calls, ::testing::ElementsAre("first", "added"));
}

TEST(EventTest, RemoveAllListenersKeepsAuthoredOnes)
{
    Engine::Event<> event;
    int runtimeCalls = 0;
    event.AddListener([&] { ++runtimeCalls; });
    event.AddAuthoredListener({});
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_EQ(runtimeCalls, 0);
    EXPECT_EQ(event.AuthoredListenerCount(), 1u);
    EXPECT_EQ(event.RuntimeListenerCount(), 0u);
}

} // namespace
