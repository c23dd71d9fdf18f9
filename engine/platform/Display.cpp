/*
 * Turns the requested mode into a concrete back end owned by the caller, and gives displays that
 * don't override the wait a plain sleep.
 */
#include "engine/platform/Display.h"

#include "engine/platform/HeadlessDisplay.h"
#include "engine/platform/NullDisplay.h"
#include "engine/platform/WindowDisplay.h"

#include <chrono>
#include <thread>

namespace Engine {

std::unique_ptr<Display> Display::Create(const DisplayOptions& options, std::string& error)
{
    switch (options.mode) {
    case DisplayMode::Window:
        return WindowDisplay::Open(options, error);
    case DisplayMode::Headless:
        return HeadlessDisplay::Open(options, error);
    case DisplayMode::Null:
        // Only width and height matter here, and `error` stays untouched.
        return std::make_unique<NullDisplay>(glm::ivec2(options.width, options.height));
    }
    // Reached only when the mode holds a value outside the enumerators, such as a cast integer.
    error = "unknown display mode";
    return nullptr;
}

void Display::WaitForEvents(double maxSeconds)
{
    // Zero, negative or NaN returns at once; 0.25 blocks the calling thread for at least a quarter
    // second.
    if (maxSeconds > 0.0)
        std::this_thread::sleep_for(std::chrono::duration<double>(maxSeconds));
}

} // namespace Engine
