/*
 * Builds an offscreen surface, a software renderer on it and a device on that renderer, and
 * releases them in reverse. A failed step returns null, and the destructor of the partly built
 * display frees what exists by then. Screen is set only once everything has succeeded.
 */
#include "engine/platform/HeadlessDisplay.h"

#include "engine/platform/Screen.h"

#include <algorithm>

#include <SDL.h>

namespace Engine {

std::unique_ptr<HeadlessDisplay> HeadlessDisplay::Open(const DisplayOptions& options, std::string& error)
{
    std::unique_ptr<HeadlessDisplay> display(new HeadlessDisplay());
    // Events only serve SIGINT here; without them the display still draws.
    display->hasEvents = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    // Keeps at least one pixel each way: 0 x 720 becomes 1 x 720.
    display->size = { std::max(1, options.width), std::max(1, options.height) };
    display->surface = SDL_CreateRGBSurfaceWithFormat(0, display->size.x, display->size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!display->surface) {
        error = std::string("The offscreen surface could not be made: ") + SDL_GetError();
        return nullptr;
    }
    display->renderer = SDL_CreateSoftwareRenderer(display->surface);
    if (!display->renderer) {
        error = std::string("The software renderer could not start: ") + SDL_GetError();
        return nullptr;
    }
    display->device = std::make_unique<SdlRenderDevice>(display->renderer);
    Screen::SetSize(display->size.x, display->size.y, 1.0f);
    return display;
}

HeadlessDisplay::~HeadlessDisplay()
{
    // The device uses the renderer and the renderer draws into the surface, so each goes before
    // what it depends on.
    device.reset();
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (surface)
        SDL_FreeSurface(surface);
    // SDL counts subsystem starts, so this balances only a start that succeeded.
    if (hasEvents)
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

} // namespace Engine
