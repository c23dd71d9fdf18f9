/*
 * Builds the callbacks that carry pump events into the static Input calls and into a Runtime. The
 * runtime pointer is captured by value, so a non-null runtime must outlive the returned
 * PlatformEvents. onTextInput and onResize stay empty, which the event pump allows because it
 * tests a callback before calling it.
 */
#include "engine/platform/InputBridge.h"

#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

PlatformEvents MakeInputEvents(Runtime* runtime)
{
    PlatformEvents events;
    events.onPointerDown = [](int pointerId, PointerButton button, glm::vec2 position) {
        // Id 0 is the mouse. Finger 1 goes to TouchDown whatever button it carries, while a right
        // click with id 0 matches neither branch and is dropped.
        if (pointerId > 0)
            Input::TouchDown(pointerId, position.x, position.y);
        else if (button == PointerButton::Primary)
            Input::PointerDown(position.x, position.y);
    };
    events.onPointerMove = [](int pointerId, glm::vec2 position) {
        if (pointerId > 0)
            Input::TouchMove(pointerId, position.x, position.y);
        else
            Input::PointerMove(position.x, position.y);
    };
    events.onPointerUp = [](int pointerId, PointerButton button, glm::vec2 position) {
        if (pointerId > 0)
            Input::TouchUp(pointerId, position.x, position.y);
        else if (button == PointerButton::Primary)
            Input::PointerUp(position.x, position.y);
    };
    events.onScroll = [](glm::vec2 amount) { Input::Wheel(amount.y); };
    events.onKeyDown = [](std::string_view keyName, bool isRepeat) {
        if (isRepeat)
            return;
        if (const std::optional<Key> key = FindKeyByName(keyName))
            Input::KeyDown(*key);
    };
    events.onKeyUp = [](std::string_view keyName) {
        if (const std::optional<Key> key = FindKeyByName(keyName))
            Input::KeyUp(*key);
    };
    events.onAppPause = [runtime](bool isPaused) {
        // Only the pausing edge releases input; on resume the player has to press keys again.
        if (isPaused)
            Input::ReleaseAll();
        if (runtime)
            runtime->SetAppPaused(isPaused);
    };
    events.onQuit = [runtime] {
        if (runtime)
            runtime->Quit();
    };
    return events;
}

} // namespace Engine
