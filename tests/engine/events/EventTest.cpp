/*
 * Pins down what happens to a listener when its connection ends: by scope exit, reset, assignment,
 * the death of either side, or from inside a call already under way. Subscribe returns a
 * Subscription that owns the connection, so a test must hold it for as long as the listener should
 * run. Where order or number of calls matters, listeners append to a vector that is compared
 * afterwards. The same rules are then checked for log sinks, frame phase handlers and scene
 * components.
 */
#include "engine/events/Event.h"

#include "support/RuntimeFixture.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(EventTest, RuntimeListenersRunInSubscriptionOrder)
{
    Engine::Event<int> event;
    std::vector<std::string> calls;
    // Named though never read: a discarded Subscription would disconnect its listener at once.
    const Engine::Subscription a = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    const Engine::Subscription b = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Invoke(7);
    EXPECT_THAT(calls, ::testing::ElementsAre("a7", "b7"));
}

TEST(EventTest, ListenersChangedDuringARaiseTakeEffectSafely)
{
    Engine::Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference and resets it while the
    // raise is running.
    Engine::Subscription second;
    std::vector<Engine::Subscription> added;
    const Engine::Subscription first = event.Subscribe([&] {
        calls.push_back("first");
        second.Reset();
        // Kept in the vector, because a temporary Subscription would end the new connection on
        // this very line.
        added.push_back(event.Subscribe([&] { calls.push_back("added"); }));
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Invoke();
    // The second listener was removed before its turn and the added one joined too late for this
    // raise.
    EXPECT_THAT(calls, ::testing::ElementsAre("first"));
    calls.clear();
    // This raise subscribes one more listener, which again has to wait, so "added" appears once
    // although two are connected by the end.
    event.Invoke();
    EXPECT_THAT(calls, ::testing::ElementsAre("first", "added"));
}

TEST(EventTest, RemoveAllListenersKeepsAuthoredOnes)
{
    Engine::Event<> event;
    int runtimeCalls = 0;
    const Engine::Subscription subscription = event.Subscribe([&] { ++runtimeCalls; });
    event.AddAuthoredListener({});
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_EQ(runtimeCalls, 0);
    // The list was emptied from the event's side, and the subscription must notice without being
    // reset itself.
    EXPECT_FALSE(subscription.IsConnected());
    EXPECT_EQ(event.AuthoredListenerCount(), 1u);
    EXPECT_EQ(event.RuntimeListenerCount(), 0u);
}

// The log's sinks and a frame phase's handlers are listener lists too: held by a subscription, gone
// with it, and never called once removed, even by a call already under way.
TEST(SubscriptionTest, LogSinksAndPhaseHandlersLiveAsLongAsTheirSubscription)
{
    std::vector<std::string> seen;
    Engine::Subscription later;
    {
        const Engine::LogCapture quiet;
        const Engine::Subscription first = Engine::Log::AddSink([&](Engine::LogLevel, std::string_view message) {
            seen.push_back("first " + std::string(message));
            // The other sink is next in line for the same message, so it must be skipped although
            // delivery has begun.
            later.Reset();
        });
        later = Engine::Log::AddSink([&](Engine::LogLevel, std::string_view message) {
            seen.push_back("later " + std::string(message));
        });
        Engine::Log::Warning("one");
        EXPECT_FALSE(later.IsConnected());
    }
    // Nobody is left to hear this: the first sink went with its scope and the later one was reset.
    Engine::Log::Info("after the scope");
    EXPECT_THAT(seen, ::testing::ElementsAre("first one"));

    Engine::Runtime runtime;
    std::vector<std::string> phases;
    Engine::Subscription second;
    Engine::Subscription first = runtime.AddPhaseHandler(Engine::FramePhase::LateUpdate, [&] {
        phases.push_back("first");
        second.Reset();
    });
    second = runtime.AddPhaseHandler(Engine::FramePhase::LateUpdate, [&] { phases.push_back("second"); });
    // The first handler runs and removes the second before its turn. After first.Reset() the next
    // frame adds nothing.
    runtime.StepFrame();
    first.Reset();
    runtime.StepFrame();
    EXPECT_THAT(phases, ::testing::ElementsAre("first"));
}

TEST(SubscriptionTest, LeavingScopeResettingOrAssigningOverDisconnects)
{
    Engine::Event<> event;
    std::vector<std::string> calls;
    {
        const Engine::Subscription scoped = event.Subscribe([&] { calls.push_back("scoped"); });
        EXPECT_TRUE(scoped.IsConnected());
    }
    Engine::Subscription reset = event.Subscribe([&] { calls.push_back("reset"); });
    reset.Reset();
    // A second reset finds nothing to disconnect and must do no harm.
    reset.Reset();
    Engine::Subscription replaced = event.Subscribe([&] { calls.push_back("replaced"); });
    // The new listener is connected before the old subscription is overwritten, and the
    // overwriting drops the old one.
    replaced = event.Subscribe([&] { calls.push_back("replacement"); });
    // Moving hands over the one connection; a copy left behind would show up in the listener
    // count.
    Engine::Subscription moved = std::move(replaced);
    event.Invoke();
    EXPECT_THAT(calls, ::testing::ElementsAre("replacement"));
    EXPECT_FALSE(reset.IsConnected());
    EXPECT_TRUE(moved.IsConnected());
    EXPECT_EQ(event.RuntimeListenerCount(), 1u);
}

TEST(SubscriptionTest, ResettingItselfDuringTheRaiseKeepsTheListenerAliveToItsEnd)
{
    Engine::Event<> event;
    Engine::Subscription self;
    auto witness = std::make_shared<int>(0);
    std::vector<int> seen;
    // The closure's copy of witness makes the use count 2. It falls back to 1 only when the event
    // lets go of the closure, which must happen after the call returns and not during it.
    self = event.Subscribe([&, witness] {
        self.Reset();
        // The listener's captures must still be intact after it removed itself.
        seen.push_back(++*witness);
    });
    event.Invoke();
    event.Invoke();
    EXPECT_THAT(seen, ::testing::ElementsAre(1));
    EXPECT_EQ(witness.use_count(), 1);
}

TEST(SubscriptionTest, OutlivingTheEventIsHarmless)
{
    Engine::Subscription subscription;
    {
        Engine::Event<int> event;
        subscription = event.Subscribe([](int) {});
        EXPECT_TRUE(subscription.IsConnected());
    }
    // The subscription must learn that its event is gone; a reset then has nothing to reach.
    EXPECT_FALSE(subscription.IsConnected());
    subscription.Reset();
}

// A component that listens to another component's event for as long as it exists.
class Sender : public Engine::Component {
public:
    Engine::Event<int> onPing;
};

// The stored callback captures this, so the subscription is a member: it ends together with the
// component and no call can reach a dead one. heard must be set before the first ping.
class Listener : public Engine::Component {
public:
    std::vector<int>* heard = nullptr;
    void Listen(Sender& sender)
    {
        subscription = sender.onPing.Subscribe([this](int value) { heard->push_back(value); });
    }

private:
    Engine::Subscription subscription;
};

class SubscriptionOwnerTest : public Testing::RuntimeFixture {};

TEST_F(SubscriptionOwnerTest, ADestroyedListenerOrSenderLeavesNothingBehind)
{
    std::vector<int> heard;
    Sender& sender = GetScene().CreateObject("sender").AddComponent<Sender>();
    Engine::SceneObject& listenerObject = GetScene().CreateObject("listener");
    Listener& listener = listenerObject.AddComponent<Listener>();
    listener.heard = &heard;
    listener.Listen(sender);
    sender.onPing.Invoke(1);
    GetScene().Destroy(listenerObject);
    // A frame runs before the checks, so they hold whether destruction is immediate or put off
    // within the frame.
    Step();
    EXPECT_EQ(sender.onPing.RuntimeListenerCount(), 0u);
    sender.onPing.Invoke(2);
    EXPECT_THAT(heard, ::testing::ElementsAre(1));

    // The other way round: the listener outlives the sender and is then destroyed without harm.
    Engine::Ref<Sender> second(&GetScene().CreateObject("second").AddComponent<Sender>());
    Engine::SceneObject& survivorObject = GetScene().CreateObject("survivor");
    Listener& survivor = survivorObject.AddComponent<Listener>();
    survivor.heard = &heard;
    survivor.Listen(*second);
    GetScene().Destroy(second->GetSceneObject());
    Step();
    // Held by Ref and not by plain reference, because the test has to ask about the sender after
    // its destruction.
    EXPECT_FALSE(second);
    GetScene().Destroy(survivorObject);
    Step();
    EXPECT_THAT(heard, ::testing::ElementsAre(1));
}

} // namespace
