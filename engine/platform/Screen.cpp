/*
 * Holds the view's size, pixel scale and safe-area insets in file-wide variables, which the
 * setters clamp and the getters read back, so a caller sees the last values set, or the design
 * size before that.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

namespace Engine {
namespace {
int screenWidth = Screen::DesignWidth;
int screenHeight = Screen::DesignHeight;
float screenPixelScale = 1.0f;
glm::vec4 safeAreaInsets{ 0.0f };
} // namespace

int Screen::GetWidth() { return screenWidth; }
int Screen::GetHeight() { return screenHeight; }
glm::vec2 Screen::GetSize() { return { static_cast<float>(screenWidth), static_cast<float>(screenHeight) }; }
float Screen::GetPixelScale() { return screenPixelScale; }
float Screen::GetAspect() { return static_cast<float>(screenWidth) / static_cast<float>(screenHeight); }

void Screen::SetSize(int width, int height, float pixelScale)
{
    // A size below 1 becomes 1, so GetAspect never divides by zero.
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
    screenPixelScale = pixelScale > 0.0f ? pixelScale : 1.0f;
}

glm::vec4 Screen::GetSafeAreaInsets() { return safeAreaInsets; }

void Screen::SetSafeAreaInsets(const glm::vec4& insets) { safeAreaInsets = glm::max(insets, glm::vec4(0.0f)); }

// The flip uses the current height: at 720, y 100 becomes 620, and OverlayToScreen turns 620 back
// into 100.
glm::vec2 Screen::ScreenToOverlay(const glm::vec2& screen) { return { screen.x, static_cast<float>(screenHeight) - screen.y }; }
glm::vec2 Screen::OverlayToScreen(const glm::vec2& overlay) { return { overlay.x, static_cast<float>(screenHeight) - overlay.y }; }

} // namespace Engine
