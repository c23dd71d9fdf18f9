/*
 * Checks a loading screen that shows its progress as a whole percentage, begins its load one frame
 * after first showing zero, and allows the loaded scene to activate once the progress reaches 0.9.
 * The screen tests either give it a scripted load, whose progress they set between frames, or let
 * it load a real scene file and record the label frame by frame until the loading scene has been
 * replaced.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "engine/ui/Label.h"
#include "framework/ui/screens/loading/LoadingScreen.h"
#include "framework/ui/widgets/ProgressBar.h"

#include <gmock/gmock.h>

namespace {

using Modules::Framework::UI::Screens::Loading::LoadingScreen;
using Modules::Framework::UI::Widgets::ProgressBar::ProgressBar;

// A load whose progress the test sets frame by frame.
struct ScriptedLoad {
    float progress = 0.0f;
    bool isDone = false;
    int allowedAtFrame = 0; // 0 = not allowed yet
    std::string sceneName;
};

class LoadingScreenTest : public Testing::RuntimeFixture {
protected:
    // Builds a screen that takes its load from the fixture, so a test steers it by changing
    // load.progress between steps. With withBar false the screen's progressBar stays null.
    LoadingScreen& AddScreen(bool withBar = true)
    {
        Engine::SceneObject& object = GetScene().CreateObject("loading");
        label = &object.AddComponent<Engine::Label>();
        label->SetText("authored");
        if (withBar)
            bar = &object.AddComponent<ProgressBar>();
        LoadingScreen& screen = object.AddComponent<LoadingScreen>();
        screen.progressBar = bar;
        screen.text = label;
        screen.sceneName = "game";
        // The callbacks read the progress, read whether the load is done, and allow the
        // activation. They go through the fixture on each call, so a value set by the test is seen
        // on the next frame.
        screen.SetLoadStarter([this](const std::string& name) {
            load.sceneName = name;
            return LoadingScreen::Load{ [this] { return load.progress; }, [this] { return load.isDone; },
                                        [this] {
                                            // Records the first permission alone, so the frame
                                            // number stays exact even if the screen grants it
                                            // again on later frames.
                                            if (load.allowedAtFrame == 0)
                                                load.allowedAtFrame = static_cast<int>(Engine::Time::FrameCount());
                                        } };
        });
        return screen;
    }

    ScriptedLoad load;
    Engine::Label* label = nullptr;
    ProgressBar* bar = nullptr;
};

TEST_F(LoadingScreenTest, ThePercentageIsTheProgressRoundedToAWholeNumber)
{
    // 0.004 and 0.006 lie on either side of half a percent: 0.4 rounds down to 0 and 0.6 up to 1.
    // 0.456 is 45.6 percent and must give 46, where cutting off would give 45.
    const std::pair<float, const char*> cases[] = { { 0.0f, "0%" }, { 0.456f, "46%" }, { 0.004f, "0%" }, { 0.006f, "1%" }, { 0.9f, "90%" }, { 1.0f, "100%" } };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(LoadingScreen::FormatPercent(value), text) << value;
}

TEST_F(LoadingScreenTest, TheFirstFrameShowsZeroAndTheLoadStartsOneFrameLater)
{
    AddScreen();
    Step();
    EXPECT_EQ(label->GetText(), "0%");
    EXPECT_EQ(bar->progress, 0.0f);
    // An empty name means that the load starter has not been called yet.
    EXPECT_TRUE(load.sceneName.empty());
    Step();
    EXPECT_EQ(load.sceneName, "game");
}

TEST_F(LoadingScreenTest, ActivationIsAllowedOnTheFrameTheProgressReachesNineTenths)
{
    AddScreen();
    // One step to show zero and one to start the load; from here on a step picks up the scripted
    // progress.
    Step(2);
    load.progress = 0.456f;
    Step();
    EXPECT_EQ(label->GetText(), "46%");
    EXPECT_FLOAT_EQ(bar->progress, 0.456f);
    load.progress = 0.89f;
    Step();
    EXPECT_EQ(load.allowedAtFrame, 0);
    load.progress = 0.9f;
    Step();
    EXPECT_EQ(load.allowedAtFrame, Engine::Time::FrameCount());
    EXPECT_EQ(label->GetText(), "90%");
    Step(3); // waiting for the activation: still 90%
    EXPECT_EQ(label->GetText(), "90%");
}

TEST_F(LoadingScreenTest, WithoutABarNothingIsRefreshed)
{
    LoadingScreen& screen = AddScreen(false);
    Step(2);
    load.progress = 0.5f;
    Step();
    // The screen itself still follows the load. A missing bar stops the text from being refreshed
    // as well, so the label keeps what it was given.
    EXPECT_EQ(screen.progress, 0.5f);
    EXPECT_EQ(label->GetText(), "authored");
}

// The real thing: the loading scene loads a scene file in the background and is replaced by it.
TEST_F(LoadingScreenTest, TheLoadedSceneReplacesTheLoadingScene)
{
    WriteContent("scenes/next.scene.json",
                 R"({"objects": [{"name": "one"}, {"name": "two"}, {"name": "three"}]})");
    ReloadContent();
    Engine::SceneObject& object = GetScene().CreateObject("loading");
    LoadingScreen& screen = object.AddComponent<LoadingScreen>();
    screen.progressBar = &object.AddComponent<ProgressBar>();
    screen.text = &object.AddComponent<Engine::Label>();
    screen.sceneName = "next";
    // What the label shows at the end of each frame's own work, while the loading scene lives.
    std::vector<std::string> shown;
    // Reads null once the label is destroyed with the loading scene. The handler keeps running
    // after that, and its check then stops the recording.
    Engine::Ref<Engine::Label> label(screen.text.Get());
    const Engine::Subscription recording = GetRuntime().AddPhaseHandler(Engine::FramePhase::LateUpdate, [&] {
        if (label)
            shown.push_back(label->GetText());
    });
    // Ends when the loading scene, "test", is gone. The limit of 20 frames makes a load that never
    // finishes fail the checks below instead of hanging the run.
    for (int frame = 0; frame < 20 && GetRuntime().FindScene("test"); ++frame)
        Step();
    ASSERT_EQ(GetRuntime().GetScenes().size(), 1u);
    EXPECT_EQ(GetRuntime().GetScenes()[0]->GetName(), "next");
    EXPECT_TRUE(GetRuntime().GetScenes()[0]->IsStarted());
    // Real progress in steps, never backwards, ending at 90% while activation is granted.
    EXPECT_THAT(shown, ::testing::ElementsAre("0%", "0%", "10%", "30%", "50%", "70%", "90%"));
}

} // namespace
