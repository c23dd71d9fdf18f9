#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <string_view>

namespace Engine {

// Which mouse button a pointer event came from; touches are Primary.
enum class PointerButton { Primary,
                           Middle,
                           Secondary };

// What the event pump reports, as callbacks the app wires up: pointer and key events into the input
// module, focus changes into Runtime::SetAppPaused, the close request into Runtime::Quit. Any callback
// may be left empty. Positions are screen coordinates (logical pixels, origin top left). The mouse is
// pointer 0; touch fingers are pointers 1, 2, ... in the order they went down.
struct PlatformEvents {
    std::function<void(int pointerId, PointerButton button, glm::vec2 position)> onPointerDown;
    std::function<void(int pointerId, glm::vec2 position)> onPointerMove;
    std::function<void(int pointerId, PointerButton button, glm::vec2 position)> onPointerUp;
    // Mouse wheel, in lines; positive y scrolls up (away from the player).
    std::function<void(glm::vec2 amount)> onScroll;
    // Key names are SDL's, lower case ("u", "j", "escape", "space", "left", "f12").
    std::function<void(std::string_view keyName, bool isRepeat)> onKeyDown;
    std::function<void(std::string_view keyName)> onKeyUp;
    std::function<void(std::string_view utf8)> onTextInput;
    // true when the window lost the focus or was minimised; false when it is back.
    std::function<void(bool isPaused)> onAppPause;
    std::function<void()> onQuit;
    // The logical size changed (the Screen is already updated).
    std::function<void(glm::ivec2 size)> onResize;
    // What the window shows must be drawn again: it was uncovered, shown, restored or resized, or
    // the renderer lost its pixels.
    std::function<void()> onExposed;
    // The renderer lost what it drew offscreen as well (its kept pictures must be drawn again).
    std::function<void()> onLayersLost;
};

} // namespace Engine
