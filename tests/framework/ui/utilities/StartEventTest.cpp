/*
 * Adds a StartEvent to a fresh object and steps frames, counting how often onStart is raised.
 */
#include "support/RuntimeFixture.h"

#include "engine/scene/Scene.h"
#include "framework/ui/utilities/StartEvent.h"

#include <gmock/gmock.h>

namespace {

using Modules::Framework::UI::Utilities::StartEvent;

class StartEventTest : public Testing::RuntimeFixture {};

TEST_F(StartEventTest, RaisesOnStartOnceOnTheFirstFrame)
{
    auto& start = GetScene().CreateObject("intro").AddComponent<StartEvent>();
    int raised = 0;
    const Engine::Subscription startListener = start.onStart.Subscribe([&] { ++raised; });
    EXPECT_EQ(raised, 0);
    Step();
    EXPECT_EQ(raised, 1);
    // Three more frames show that a later frame does not raise the event again.
    Step(3);
    EXPECT_EQ(raised, 1);
}

} // namespace
