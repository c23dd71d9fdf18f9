// The game's own screens drawn by the software back end with and without the scaled copies it keeps,
// with and without the backdrop pictures the renderer keeps, and drawn whole or only where they
// changed, must be the same, pixel for pixel:
// the gallery of every kind of art, the dream board and the village.

#include "app/RegisterTypes.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/SdlRenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/TweenManager.h"
#include "support/PixelCompare.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using Testing::CountDifferentPixels;

struct ScreenCase {
    const char* scene;
    const char* startMode;   // empty: the scene's own
    const char* shownObject; // what must be on the screen by then; empty: nothing in particular
    int backdropItems;       // at least as many items the screen keeps as its backdrop
};

class ScreenPixelsTest : public ::testing::TestWithParam<ScreenCase> {};

// Opens the screen on the offscreen display, settles it and hands over the renderer.
template <class Check>
void WithSettledScreen(const ScreenCase& screen, Check check)
{
    static const bool registered = (Lanternbrook::RegisterAllTypes(), true);
    (void)registered;
    const std::filesystem::path folder = std::filesystem::path(LB_SOURCE_DIR) / "content";
    std::string error;
    auto display = Engine::Display::Create({ Engine::DisplayMode::Headless, 1280, 720 }, error);
    if (!display)
        GTEST_SKIP() << "no offscreen display: " << error;
    Engine::SpriteFactory::Current().Clear();
    Engine::SpriteFactory::Current().SetContentRoot(folder);
    Engine::ContentLibrary content(folder);
    content.LoadEverything();
    Engine::MemoryPreferenceStore store;
    Engine::ContentLibrary::SetCurrent(&content);
    Engine::PreferenceStore::SetCurrent(&store);
    Engine::Calendar::SetFixed(*Engine::LocalDateTime::Parse("2026-06-01T10:00:00"));
    Engine::Audio::Initialize({ .useDevice = false });
    {
        Engine::RuntimeOptions options;
        options.startModeId = screen.startMode;
        Engine::Runtime runtime(options);
        Engine::Input::Install(runtime);
        Engine::TweenManager::Install(runtime);
        runtime.LoadScene(content, screen.scene);
        runtime.StepFrames(4 * 60); // past the loading screen and the counting balances
        if (*screen.shownObject) {
            const Engine::SceneObject* shown = nullptr;
            for (const auto& scene : runtime.GetScenes())
                if (!shown)
                    shown = scene->FindObjectByName(screen.shownObject);
            EXPECT_NE(shown, nullptr) << screen.shownObject;
        }
        auto& device = static_cast<Engine::SdlRenderDevice&>(display->GetDevice());
        check(device, runtime);
        runtime.Quit();
        Engine::Input::Reset();
        for (const auto& scene : runtime.GetScenes())
            scene->DestroyAll();
    }
    Engine::Audio::Shutdown();
    Engine::Calendar::UseSystemClock();
    Engine::PreferenceStore::SetCurrent(nullptr);
    Engine::ContentLibrary::SetCurrent(nullptr);
    Engine::SpriteFactory::Current().Clear();
}

TEST_P(ScreenPixelsTest, ScaledCopiesDrawTheSamePixelsAsSdl)
{
    const ScreenCase& screen = GetParam();
    WithSettledScreen(screen, [&](Engine::SdlRenderDevice& device, Engine::Runtime&) {
        Engine::Renderer renderer(device);
        renderer.SetBackdropCacheEnabled(false);
        device.SetScaledCopiesEnabled(false);
        renderer.CaptureFrame();
        const auto plain = renderer.CaptureFrame();
        device.SetScaledCopiesEnabled(true);
        renderer.CaptureFrame();                   // art seen at its size once ...
        const auto kept = renderer.CaptureFrame(); // ... is drawn from kept copies from now on
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(kept, nullptr);
        EXPECT_GT(device.GetScaledCopyCount(), 0u) << screen.scene;
        EXPECT_EQ(CountDifferentPixels(*plain, *kept), 0) << screen.scene;
    });
}

// The board's background and tilted tiles (and the gallery's backdrop art) shown from the picture
// the renderer keeps of them look exactly as drawn item by item, also after the game ran on.
TEST_P(ScreenPixelsTest, AKeptBackdropDrawsTheSamePixelsAsDrawingEverything)
{
    const ScreenCase& screen = GetParam();
    WithSettledScreen(screen, [&](Engine::SdlRenderDevice& device, Engine::Runtime& runtime) {
        std::shared_ptr<Engine::Texture> kept;
        int backdropItems = 0;
        {
            Engine::Renderer renderer(device);
            for (int frame = 0; frame < 3; ++frame) {
                runtime.StepFrame();
                renderer.Invalidate();
                renderer.RenderFrame();
            }
            kept = renderer.CaptureFrame();
            backdropItems = renderer.GetLastFrameStats().backdropItems;
        }
        Engine::Renderer renderer(device);
        renderer.SetBackdropCacheEnabled(false);
        const auto whole = renderer.CaptureFrame();
        ASSERT_NE(kept, nullptr);
        ASSERT_NE(whole, nullptr);
        EXPECT_GE(backdropItems, screen.backdropItems) << screen.scene;
        EXPECT_EQ(CountDifferentPixels(*kept, *whole), 0) << screen.scene;
    });
}

// Three seconds of play (generators pulse, the village's characters breathe) drawn only where the
// frames changed end on the very pixels of drawing the last frame whole.
TEST_P(ScreenPixelsTest, FramesDrawnOnlyWhereTheyChangedEndAsTheWholeFrame)
{
    const ScreenCase& screen = GetParam();
    WithSettledScreen(screen, [&](Engine::SdlRenderDevice& device, Engine::Runtime& runtime) {
        Engine::Renderer renderer(device);
        renderer.RenderFrame();
        int partial = 0;
        for (int frame = 0; frame < 3 * 60; ++frame) {
            runtime.StepFrame();
            renderer.RenderFrame();
            partial += renderer.WasLastFrameDrawn() && renderer.GetLastFrameStats().isPartial;
        }
        const auto parts = device.CaptureFrame(); // what the partial frames left on the output
        const auto whole = renderer.CaptureFrame();
        ASSERT_NE(parts, nullptr);
        ASSERT_NE(whole, nullptr);
        if (screen.startMode[0] != '\0') {
            EXPECT_GT(partial, 0) << screen.scene << " " << screen.startMode;
        }
        EXPECT_EQ(CountDifferentPixels(*parts, *whole), 0) << screen.scene << " " << screen.startMode;
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenPixelsTest,
                         ::testing::Values(ScreenCase{ "gallery", "", "", 0 },
                                           // the background and the board's 60 tiles
                                           ScreenCase{ "game", "merge", "MergeScreen", 61 },
                                           // the village: its ground and the shadows of what stands on it
                                           ScreenCase{ "game", "main", "WorldMap", 200 }),
                         [](const auto& info) { return std::string(info.param.scene) + "_" + (*info.param.startMode ? info.param.startMode : "own"); });

} // namespace
