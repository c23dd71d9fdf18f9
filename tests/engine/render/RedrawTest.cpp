#include "support/RuntimeFixture.h"

#include "support/RecordingDevice.h"

#include "engine/platform/Display.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowDisplay.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <SDL.h>

#include <gmock/gmock.h>

#include <cmath>

namespace {

using Engine::Routine;

// Frames in which nothing visible changes are not drawn; a change of any kind draws the next frame.
class RedrawTest : public Testing::RuntimeFixture {
protected:
    RedrawTest() : renderer(device)
    {
        Engine::Screen::SetSize(1280, 720, 1.0f);
        Engine::TweenManager::Install(GetRuntime());
        renderer.Attach(GetRuntime());
        Engine::SceneObject& cameraObject = GetScene().CreateObject("Camera");
        cameraObject.GetTransform().SetLocalPosition({ 0.0f, 0.0f, -10.0f });
        camera = &cameraObject.AddComponent<Engine::Camera>();
        Engine::SceneObject& object = GetScene().CreateObject("Lamp");
        sprite = &object.AddComponent<Engine::SpriteRenderer>();
        sprite->SetSprite("shape:circle?w=32&h=32");
        sprite->SetSize({ 1.0f, 1.0f });
        Step(); // the first frame is always drawn
    }
    ~RedrawTest() override { Engine::SpriteFactory::Current().Clear(); }

    // Steps frames and tells how many of them were presented.
    int PresentedOver(int frames)
    {
        const int before = device.presentCount;
        Step(frames);
        return device.presentCount - before;
    }

    Testing::RecordingDevice device;
    Engine::Renderer renderer;
    Engine::Camera* camera = nullptr;
    Engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(RedrawTest, AStillFrameIsNotDrawnAndARunningTweenDrawsEveryFrame)
{
    EXPECT_EQ(PresentedOver(5), 0);
    EXPECT_FALSE(renderer.WasLastFrameDrawn());
    Engine::Tweens::MoveX(sprite->GetSceneObject(), 3.0f, 0.5);
    EXPECT_EQ(PresentedOver(10), 10);
    Step(30); // the tween has ended
    EXPECT_EQ(PresentedOver(5), 0);
}

TEST_F(RedrawTest, EveryKindOfVisibleChangeDrawsOneFrame)
{
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        { "colour", [&] { sprite->SetColor(Engine::Color::Rgb(255, 0, 0)); } },
        { "picture", [&] { sprite->SetSprite("shape:rect?w=32&h=32"); } },
        { "position", [&] { sprite->GetTransform().SetLocalPosition({ 0.5f, 0.0f, 0.0f }); } },
        { "camera move", [&] { camera->GetTransform().SetLocalPosition({ 1.0f, 0.0f, -10.0f }); } },
        { "camera zoom", [&] { camera->SetOrthographicSize(3.0f); } },
        { "camera background", [&] { camera->SetBackgroundColor(Engine::Color::Rgb(0, 40, 0)); } },
        { "hidden", [&] { sprite->GetSceneObject().SetActive(false); } },
        { "shown again", [&] { sprite->GetSceneObject().SetActive(true); } },
        { "background", [&] { renderer.SetBackgroundColor(Engine::Color::Rgb(9, 9, 9)); } },
        { "screen size", [&] { Engine::Screen::SetSize(800, 600, 1.0f); } },
        { "uncovered window", [&] { renderer.Invalidate(); } },
    };
    for (const Case& entry : cases) {
        entry.change();
        EXPECT_EQ(PresentedOver(3), 1) << entry.name;
    }
}

TEST_F(RedrawTest, ARoutineThatMovesSomethingDrawsOnlyTheFramesItMovesIn)
{
    auto hops = [&]() -> Routine {
        for (int hop = 0; hop < 3; ++hop) {
            co_await Engine::WaitSeconds{ 0.5 };
            sprite->GetTransform().SetLocalPosition({ static_cast<float>(hop), 1.0f, 0.0f });
        }
    };
    sprite->StartRoutine(hops());
    EXPECT_EQ(PresentedOver(120), 3);
}

TEST_F(RedrawTest, ARestingGameSaysHowLongItMaySleep)
{
    // Nothing waits: sleep until an event comes.
    EXPECT_TRUE(std::isinf(GetRuntime().GetSecondsUntilNextWake()));
    auto waiting = [](double seconds) -> Routine { co_await Engine::WaitSeconds{ seconds }; };
    const auto soon = sprite->StartRoutine(waiting(2.0));
    sprite->StartRoutine(waiting(5.0));
    EXPECT_NEAR(GetRuntime().GetSecondsUntilNextWake(), 2.0, 1e-9);
    Step(60);
    EXPECT_NEAR(GetRuntime().GetSecondsUntilNextWake(), 1.0, 1e-9);
    sprite->StopRoutine(soon);
    // A stopped routine may leave its old time behind: waking early once is harmless.
    EXPECT_LE(GetRuntime().GetSecondsUntilNextWake(), 4.0 + 1e-9);
    // A condition is checked every frame, so the game may not sleep past the next frame.
    bool ready = false;
    auto polling = [&]() -> Routine { co_await Engine::WaitUntil{ [&] { return ready; } }; };
    sprite->StartRoutine(polling());
    EXPECT_EQ(GetRuntime().GetSecondsUntilNextWake(), 0.0);
    ready = true;
    Step();
    EXPECT_GT(GetRuntime().GetSecondsUntilNextWake(), 0.0);
}

TEST(WindowRestTest, AnInputEventEndsTheSleepAndIsStillDelivered)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    auto display = Engine::Display::Create({ Engine::DisplayMode::Window, 320, 180 }, error);
    if (!display)
        GTEST_SKIP() << "no video driver: " << error;
    Engine::PlatformEvents events;
    display->PumpEvents(events); // whatever the window said on opening
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 40;
    press.button.y = 30;
    ASSERT_EQ(SDL_PushEvent(&press), 1);
    // With an event waiting, a sleep of a minute returns at once.
    display->WaitForEvents(60.0);
    glm::vec2 pressedAt{ -1.0f };
    events.onPointerDown = [&](int, Engine::PointerButton, glm::vec2 position) { pressedAt = position; };
    display->PumpEvents(events);
    EXPECT_EQ(pressedAt, glm::vec2(40.0f, 30.0f));
}

TEST(WindowRestTest, AWindowDrawnInSoftwareIsPacedByTheGame)
{
    // SDL's software renderer reports vsync but never waits for the display: a window that trusted
    // it drew hundreds of frames a second while something moved.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    auto display = Engine::Display::Create({ Engine::DisplayMode::Window, 320, 180 }, error);
    if (!display)
        GTEST_SKIP() << "no video driver: " << error;
    SDL_Renderer* renderer = SDL_GetRenderer(static_cast<Engine::WindowDisplay&>(*display).GetWindow());
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0);
    if ((info.flags & SDL_RENDERER_SOFTWARE) == 0)
        GTEST_SKIP() << "the window draws through " << info.name;
    EXPECT_FALSE(display->IsVsynced());
}

} // namespace
