/*
 * Runs a preference store through failing and succeeding saves and checks that a warning object
 * appears, stays up while saves keep failing and goes away after one succeeds. The fixture puts an
 * inactive child under the component's object; a test then alternates Save() with Step(), because
 * the child's state is read after a frame has run.
 */
#include "support/RuntimeFixture.h"

#include "engine/scene/Scene.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "framework/game_state/SaveFailureBanner.h"

#include <gtest/gtest.h>

namespace {

using Modules::Framework::GameState::Components::SaveFailureBanner;

class SaveFailureBannerTest : public Testing::RuntimeFixture {
protected:
    SaveFailureBannerTest()
    {
        Engine::SceneObject& root = GetScene().CreateObject("SaveFailureBanner");
        Engine::SceneObject& shown = GetScene().CreateObject("Banner", &root);
        shown.SetActive(false);
        root.AddComponent<SaveFailureBanner>().banner = Engine::Ref<Engine::SceneObject>(&shown);
        banner = &shown;
        Step();
    }

    // The cast to a reference throws std::bad_cast if the fixture's store is of another kind.
    Engine::MemoryPreferenceStore& Store() { return dynamic_cast<Engine::MemoryPreferenceStore&>(GetStore()); }

    Engine::SceneObject* banner = nullptr;
};

TEST_F(SaveFailureBannerTest, ShowsWhileSavingFailsAndHidesOnceASaveGoesThrough)
{
    EXPECT_FALSE(banner->IsActiveSelf());
    Store().FailCommitsWith("disk full");
    Store().SetInt("coins", 5);
    EXPECT_FALSE(Store().Save());
    Step();
    EXPECT_TRUE(banner->IsActiveSelf());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Progress cannot be saved (disk full)"), 1);
    // The game keeps saving at its usual moments; the first that goes through ends the banner.
    Store().SetInt("coins", 6);
    EXPECT_FALSE(Store().Save());
    // Three more frames and a second failed save add no log line: the last expectation still
    // counts one warning.
    Step(3);
    EXPECT_TRUE(banner->IsActiveSelf());
    Store().FailCommitsWith(std::nullopt);
    Store().SetInt("coins", 7);
    EXPECT_TRUE(Store().Save());
    Step();
    EXPECT_FALSE(banner->IsActiveSelf());
    EXPECT_EQ(Store().CommittedEntries(), (std::vector<Engine::PreferenceEntry>{ { "coins", int32_t{ 7 } } }));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Progress cannot be saved"), 1);
}

} // namespace
