#include "engine/platform/WindowDisplay.h"

#include "engine/core/Log.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <cmath>
#include <string>
#include <string_view>

namespace Engine {
namespace {

// What the OpenGL driver behind an SDL renderer calls itself ("llvmpipe (LLVM 15.0.6, 256 bits)");
// empty for renderers that do not draw through OpenGL.
std::string RendererName(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string_view(info.name).rfind("opengl", 0) != 0)
        return {};
    // The renderer's context is current once it was made; GL_RENDERER is 0x1F01.
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

bool IsRasterisedOnTheCpu(SDL_Renderer* renderer)
{
    const std::string name = RendererName(renderer);
    for (const char* software : { "llvmpipe", "softpipe", "Software Rasterizer", "SWR" })
        if (name.find(software) != std::string::npos)
            return true;
    return false;
}

} // namespace

std::unique_ptr<WindowDisplay> WindowDisplay::Open(const DisplayOptions& options, std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL video could not start: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<WindowDisplay> display(new WindowDisplay());
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.isResizable)
        flags |= SDL_WINDOW_RESIZABLE;
    display->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!display->window) {
        error = std::string("The window could not be opened: ") + SDL_GetError();
        return nullptr; // the destructor releases the video subsystem
    }
    SDL_SetWindowMinimumSize(display->window, 320, 180);
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
    if (options.isVsync)
        rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    display->renderer = SDL_CreateRenderer(display->window, -1, rendererFlags);
    if (display->renderer && IsRasterisedOnTheCpu(display->renderer)) {
        // An OpenGL driver that rasterises on the processor itself (a virtual display, a machine
        // without a graphics driver) costs many times what SDL's own software renderer does for
        // these screens, with several threads busy for every frame. The software renderer then
        // draws straight into the window's own pixels (not through that same driver again).
        Log::Info(std::string("Drawing with SDL's software renderer: the OpenGL driver renders on the processor (") +
                  RendererName(display->renderer) + ")");
        SDL_DestroyRenderer(display->renderer);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        display->renderer = nullptr;
    }
    if (!display->renderer)
        display->renderer = SDL_CreateRenderer(display->window, -1, SDL_RENDERER_SOFTWARE);
    if (!display->renderer) {
        error = std::string("No renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    // The software renderer never waits for the display, whatever it reports: the game paces it.
    if (SDL_GetRendererInfo(display->renderer, &info) == 0)
        display->isVsynced = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    display->device = std::make_unique<SdlRenderDevice>(display->renderer);
    display->UpdateScreen();
    return display;
}

WindowDisplay::~WindowDisplay()
{
    // The device destroys its textures through the renderer, so it must go first.
    device.reset();
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 WindowDisplay::GetLogicalSize() const
{
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return { width, height };
}

void WindowDisplay::WaitForEvents(double maxSeconds)
{
    // In the browser the next frame comes when the browser calls: waiting would block the page.
    if (maxSeconds <= 0.0 || FrameLoop::IsPacedByHost())
        return;
    // No event argument: the event is left in the queue for the next pump.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(maxSeconds * 1000.0)));
}

glm::ivec2 WindowDisplay::GetDrawableSize() const { return device->GetPixelSize(); }

void WindowDisplay::UpdateScreen()
{
    const glm::ivec2 logical = GetLogicalSize();
    const glm::ivec2 drawable = GetDrawableSize();
    Screen::SetSize(logical.x, logical.y, logical.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(logical.x) : 1.0f);
}

} // namespace Engine
