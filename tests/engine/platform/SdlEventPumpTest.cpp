/*
 * Checks the path of input in two halves. SdlEventPumpTest dispatches hand-made SDL events and
 * records the resulting PlatformEvents callbacks as text, so one ordered list shows what was
 * reported and what was swallowed. InputBridgeTest starts where that ends: it calls the callbacks
 * made by MakeInputEvents directly and looks at the effect on Input and on the runtime.
 */
#include "support/RuntimeFixture.h"

#include "engine/input/Input.h"
#include "engine/platform/InputBridge.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlEventPump.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

class SdlEventPumpTest : public ::testing::Test {
protected:
    SdlEventPumpTest()
    {
        // Finger positions arrive as fractions of the window, so the expected numbers depend on
        // this size: 0.5 of 1280 is 640 and 0.25 of 720 is 180.
        Engine::Screen::SetSize(1280, 720, 1.0f);
        events.onPointerDown = [this](int id, Engine::PointerButton button, glm::vec2 position) {
            log.push_back("down " + std::to_string(id) + " " + std::to_string(static_cast<int>(button)) + " " +
                          std::to_string(static_cast<int>(position.x)) + "," + std::to_string(static_cast<int>(position.y)));
        };
        events.onPointerMove = [this](int id, glm::vec2 position) {
            log.push_back("move " + std::to_string(id) + " " + std::to_string(static_cast<int>(position.x)));
        };
        events.onPointerUp = [this](int id, Engine::PointerButton, glm::vec2) { log.push_back("up " + std::to_string(id)); };
        events.onKeyDown = [this](std::string_view key, bool repeat) {
            log.push_back("key " + std::string(key) + (repeat ? " repeat" : ""));
        };
        events.onAppPause = [this](bool paused) { log.push_back(paused ? "pause" : "resume"); };
        events.onQuit = [this] { log.push_back("quit"); };
    }

    static SDL_Event WindowEvent(Uint8 kind)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        return event;
    }

    Engine::SdlEventPump pump;
    Engine::PlatformEvents events;
    std::vector<std::string> log;
};

TEST_F(SdlEventPumpTest, FocusPausesAndResumesOncePerChange)
{
    // Losing focus and being minimized are two events for one change, so they give a single pause;
    // gaining focus and being restored likewise give a single resume.
    pump.Dispatch(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), events);
    pump.Dispatch(WindowEvent(SDL_WINDOWEVENT_MINIMIZED), events);
    pump.Dispatch(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), events);
    pump.Dispatch(WindowEvent(SDL_WINDOWEVENT_RESTORED), events);
    pump.Dispatch(WindowEvent(SDL_WINDOWEVENT_CLOSE), events);
    EXPECT_THAT(log, ::testing::ElementsAre("pause", "resume", "quit"));
    EXPECT_TRUE(pump.IsQuitRequested());
}

TEST_F(SdlEventPumpTest, MouseTouchAndKeysBecomePointerAndKeyCalls)
{
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 100;
    event.button.y = 200;
    pump.Dispatch(event, events);
    event.button.which = SDL_TOUCH_MOUSEID; // made up from a touch: reported as the touch only
    pump.Dispatch(event, events);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL's finger ids are mapped to small pointer ids: 77 becomes 1 and 78 becomes 2, while 0
    // stands for the mouse.
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    pump.Dispatch(finger, events);
    finger.tfinger.fingerId = 78;
    pump.Dispatch(finger, events);
    finger.type = SDL_FINGERMOTION;
    // Back to the first finger, which must keep its id of 1 although another has landed since. Its
    // new x is 0.75 of 1280, or 960.
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.75f;
    pump.Dispatch(finger, events);
    finger.type = SDL_FINGERUP;
    pump.Dispatch(finger, events);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_u;
    pump.Dispatch(key, events);
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.repeat = 1;
    pump.Dispatch(key, events);

    // Eight events give seven entries, because the mouse press made up from a touch leaves none.
    EXPECT_THAT(log, ::testing::ElementsAre("down 0 0 100,200", "down 1 0 640,180", "down 2 0 640,180", "move 1 960",
                                            "up 1", "key u", "key escape repeat"));
}

// Input is reached through static calls, so its state outlives a test; resetting it on both sides
// keeps events from leaking in or out.
class InputBridgeTest : public Testing::RuntimeFixture {
protected:
    InputBridgeTest() { Engine::Input::Reset(); }
    ~InputBridgeTest() override { Engine::Input::Reset(); }
};

TEST_F(InputBridgeTest, FeedsInputAndDrivesTheRuntime)
{
    Engine::PlatformEvents events = Engine::MakeInputEvents(&GetRuntime());
    events.onPointerDown(0, Engine::PointerButton::Primary, { 10.0f, 20.0f });
    events.onPointerDown(0, Engine::PointerButton::Secondary, { 10.0f, 20.0f }); // not the pointer
    events.onPointerDown(3, Engine::PointerButton::Primary, { 30.0f, 40.0f });
    events.onKeyDown("u", false);
    events.onKeyDown("u", true);            // a repeat is no new press
    events.onKeyDown("printscreen", false); // not a game key
    // The three are the primary press of pointer 0, the press of pointer 3 and the first press of
    // U.
    EXPECT_EQ(Engine::Input::GetQueuedEventCount(), 3);
    // The queued events are taken into the frame here, so the queries have to follow it. Pointer 0
    // counts as the mouse button and not as a touch, which leaves one touch, pointer 3.
    Engine::Input::BeginFrame();
    EXPECT_EQ(Engine::Input::GetTouchCount(), 1);
    EXPECT_TRUE(Engine::Input::WasKeyPressedThisFrame(Engine::Key::U));
    EXPECT_TRUE(Engine::Input::IsMouseButtonDown());

    events.onAppPause(true);
    EXPECT_TRUE(GetRuntime().IsAppPaused());
    events.onAppPause(false);
    EXPECT_FALSE(GetRuntime().IsAppPaused());
    events.onQuit();
    EXPECT_TRUE(GetRuntime().IsQuitRequested());
}

} // namespace
