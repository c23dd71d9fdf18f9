/*
 * Drains SDL's event queue and turns the events it knows into calls on the PlatformEvents
 * callbacks, skipping a callback that is not set. Pump polls until the queue is empty and passes
 * each event to Dispatch, which translates buttons, keys and fingers through the helpers. The quit
 * flag, the pause state and the finger table outlive a call, so a touch or a pause can begin in
 * one Pump and end in a later one. Window size changes go to Screen first, because touch positions
 * and onResize are worked out from it.
 */
#include "engine/platform/SdlEventPump.h"

#include "engine/platform/PlatformEvents.h"
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace Engine {
namespace {

// Any button other than right or middle, such as a side button, counts as Primary.
PointerButton ButtonOf(uint8_t button)
{
    if (button == SDL_BUTTON_RIGHT)
        return PointerButton::Secondary;
    if (button == SDL_BUTTON_MIDDLE)
        return PointerButton::Middle;
    return PointerButton::Primary;
}

std::string KeyName(SDL_Keycode key)
{
    std::string name = SDL_GetKeyName(key);
    // The lambda takes unsigned char because tolower is undefined for negative values, which the
    // bytes of a non-ASCII key name can be. "Left Shift" is reported as "left shift".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

} // namespace

bool SdlEventPump::Pump(PlatformEvents& events)
{
    // Without SDL's event subsystem there is nothing to poll, but a quit seen earlier is still
    // reported.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0)
        return !isQuitRequested;
    SDL_Event event;
    // A quit does not end the loop: events queued behind it are still delivered.
    while (SDL_PollEvent(&event))
        Dispatch(event, events);
    return !isQuitRequested;
}

// A finger's pointer number is its slot index plus 1, since 0 is the mouse. Freed slots hold -1
// and are reused first: with fingers on 1 and 2, lifting the first lets the next touch take 1
// while the other keeps 2. A move or lift of a finger that holds no slot gives -1.
int SdlEventPump::PointerForFinger(int64_t fingerId, bool isDown)
{
    for (size_t i = 0; i < fingers.size(); ++i)
        if (fingers[i] == fingerId)
            return static_cast<int>(i) + 1;
    if (!isDown)
        return -1;
    for (size_t i = 0; i < fingers.size(); ++i)
        if (fingers[i] == -1) {
            fingers[i] = fingerId;
            return static_cast<int>(i) + 1;
        }
    fingers.push_back(fingerId);
    return static_cast<int>(fingers.size());
}

void SdlEventPump::SetPaused(bool paused, PlatformEvents& events)
{
    // Minimizing a window can bring both a minimized and a focus-lost event; only a real change
    // reaches onAppPause.
    if (paused == isPaused)
        return;
    isPaused = paused;
    if (events.onAppPause)
        events.onAppPause(paused);
}

void SdlEventPump::Dispatch(const SDL_Event& event, PlatformEvents& events)
{
    switch (event.type) {
    case SDL_QUIT:
        isQuitRequested = true;
        if (events.onQuit)
            events.onQuit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true, events);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false, events);
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // The layers are reported lost before the redraw is asked for, so the handler can discard
        // them first.
        if (events.onLayersLost)
            events.onLayersLost();
        if (events.onExposed)
            events.onExposed();
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(true, events);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetPaused(false, events);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            SetPaused(false, events);
            if (events.onExposed)
                events.onExposed();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
            if (events.onExposed)
                events.onExposed();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID)) {
                int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
                SDL_GetWindowSize(window, &width, &height);
                if (SDL_Renderer* renderer = SDL_GetRenderer(window))
                    SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight);
                else
                    pixelWidth = width;
                // A 1280-point window with a 2560-pixel output gives a scale of 2. Without a
                // renderer the two widths are equal and the scale is 1; a width of 0 also gives 1
                // rather than a division by zero.
                Screen::SetSize(width, height, width > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(width) : 1.0f);
            } else {
                // The window can no longer be looked up, so the size comes from the event and the
                // last known scale stays.
                Screen::SetSize(event.window.data1, event.window.data2, Screen::GetPixelScale());
            }
            // The size is read back from Screen, so the handler gets the clamped values.
            if (events.onResize)
                events.onResize({ Screen::GetWidth(), Screen::GetHeight() });
            if (events.onExposed)
                events.onExposed();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            isQuitRequested = true;
            if (events.onQuit)
                events.onQuit();
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as mouse events; they are reported once, as touches.
        if (event.button.which == SDL_TOUCH_MOUSEID)
            break;
        if (event.type == SDL_MOUSEBUTTONDOWN ? static_cast<bool>(events.onPointerDown) : static_cast<bool>(events.onPointerUp)) {
            const glm::vec2 position{ static_cast<float>(event.button.x), static_cast<float>(event.button.y) };
            if (event.type == SDL_MOUSEBUTTONDOWN)
                events.onPointerDown(0, ButtonOf(event.button.button), position);
            else
                events.onPointerUp(0, ButtonOf(event.button.button), position);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && events.onPointerMove)
            events.onPointerMove(0, { static_cast<float>(event.motion.x), static_cast<float>(event.motion.y) });
        break;
    case SDL_MOUSEWHEEL:
        if (events.onScroll)
            events.onScroll({ event.wheel.preciseX, event.wheel.preciseY });
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        const bool isDown = event.type == SDL_FINGERDOWN;
        // Only a finger going down may claim a slot; a stray move or lift is dropped below.
        const int pointer = PointerForFinger(event.tfinger.fingerId, isDown);
        if (pointer < 0)
            break;
        // SDL gives touch positions as fractions of the window: (0.5, 0.25) on 1280 x 720 becomes
        // (640, 180).
        const glm::vec2 position = glm::vec2(event.tfinger.x, event.tfinger.y) * Screen::GetSize();
        if (event.type == SDL_FINGERDOWN && events.onPointerDown)
            events.onPointerDown(pointer, PointerButton::Primary, position);
        else if (event.type == SDL_FINGERMOTION && events.onPointerMove)
            events.onPointerMove(pointer, position);
        else if (event.type == SDL_FINGERUP) {
            if (events.onPointerUp)
                events.onPointerUp(pointer, PointerButton::Primary, position);
            // The slot is freed even when onPointerUp is not set, and only after the call, so the
            // number belongs to this finger until its lift is reported.
            fingers[static_cast<size_t>(pointer - 1)] = -1;
        }
        break;
    }
    case SDL_KEYDOWN:
        // A held key arrives here again and again, with the second argument true for the repeats.
        if (events.onKeyDown)
            events.onKeyDown(KeyName(event.key.keysym.sym), event.key.repeat != 0);
        break;
    case SDL_KEYUP:
        if (events.onKeyUp)
            events.onKeyUp(KeyName(event.key.keysym.sym));
        break;
    case SDL_TEXTINPUT:
        if (events.onTextInput)
            events.onTextInput(event.text.text);
        break;
    default:
        break;
    }
}

} // namespace Engine
