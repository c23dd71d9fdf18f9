#pragma once

#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>

namespace Engine {

class Runtime;

// The input of the current frame: touches, the mouse, the primary pointer, keys and the mouse wheel.
// It is one of the engine's documented services, so it is read through static accessors from
// anywhere in game code.
//
// Coordinates are screen pixels of the game's screen (the pixels cameras convert from), with the
// origin at the top-left corner, x to the right and y downwards.
//
// How events reach a frame. Whoever has events (the SDL event pump, the headless script runner, a
// test) calls the feeding functions below at any time. They only queue the event. At the start of
// every frame, in the Input phase, BeginFrame clears what belonged to the previous frame and then
// applies the queued events in the order they came. So an event fed between frame N and frame N+1
// is seen in frame N+1 and only there: a script's `press X Y` followed by `frames 1` is seen as a
// press in exactly that frame. A platform pump that polls from its own Input-phase handler must be
// added before Install is called, so that it runs ahead of BeginFrame in the same phase. The SDL
// pump converts touch coordinates (0..1 in SDL) to screen pixels, drops the mouse events SDL makes
// up from touches (which == SDL_TOUCH_MOUSEID) because touches arrive on their own, and drops key
// repeats.
//
// No transition is lost: a finger (or the mouse button, or a key) that goes down and up again before
// one frame could see it is seen down in one frame and up in the next. The feeding queue stops at the
// first event that would change the same finger, button or key a second time in one frame and keeps
// it and everything after it for the next frame, so the order of events is kept.
class Input {
public:
    // Section: touches. Index 0 is the finger that has been down longest.
    static int GetTouchCount();
    // Asserts 0 <= index < GetTouchCount().
    static const Touch& GetTouch(int index);
    static std::span<const Touch> GetTouches();
    static const Touch* FindTouch(int64_t fingerId);

    // Section: the primary pointer: the first touch when there is a touch, else the mouse with its
    // left button. This is what "a tap" and "the pointer" mean throughout the game.
    static bool IsPointerDown();
    // The first touch began this frame, or (no touch) the left mouse button went down this frame.
    static bool WasPointerPressedThisFrame();
    // The first touch ended or was canceled this frame, or (no touch) the left button went up.
    static bool WasPointerReleasedThisFrame();
    // The first touch's position, else the mouse position (the last known one, also while hovering).
    static glm::vec2 GetPointerPosition();

    // Section: the mouse on its own (desktop). Touches are not mirrored into the mouse, nor the
    // mouse into the touches.
    static bool HasMouse(); // a mouse event was seen since the last Reset
    static glm::vec2 GetMousePosition();
    static bool IsMouseButtonDown();
    static bool WasMouseButtonPressedThisFrame();
    static bool WasMouseButtonReleasedThisFrame();
    // Wheel movement during this frame in notches; positive when turned away from the player.
    static float GetWheelDelta();

    // Section: keys. A key held down auto-repeats on most systems; repeats are not new presses.
    static bool IsKeyDown(Key key);
    static bool WasKeyPressedThisFrame(Key key);
    static bool WasKeyReleasedThisFrame(Key key);

    // Section: feeding (platform event pump, script runner, tests). Each call queues one event for
    // the next BeginFrame. PointerDown/Move/Up are the mouse with its left button.
    static void PointerDown(float x, float y);
    static void PointerMove(float x, float y);
    static void PointerUp(float x, float y);
    static void TouchDown(int64_t fingerId, float x, float y);
    static void TouchMove(int64_t fingerId, float x, float y);
    static void TouchUp(int64_t fingerId, float x, float y);
    static void TouchCancel(int64_t fingerId);
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void Wheel(float delta);
    // Lets go of everything that is held: touches are canceled, the button and keys released. For
    // the moments the game stops hearing the device (focus lost, app paused), so nothing stays stuck.
    static void ReleaseAll();

    // Section: driving.
    // Starts an input frame: removes ended and canceled touches, turns Began and Moved into
    // Stationary, clears the pressed/released flags and the wheel, then applies the queued events.
    static void BeginFrame();
    // Forgets all state and queued events (a fresh runtime, a test).
    static void Reset();
    // Resets the input and adds BeginFrame to the runtime's Input phase for the runtime's life.
    static void Install(Runtime& runtime);
    // Number of events waiting for the next frame.
    static int GetQueuedEventCount();
};

} // namespace Engine
