#pragma once

#include <glm/glm.hpp>

namespace Engine {

// The size of the view the game draws into, in logical pixels: the window size in points for a
// window (1280 x 720 by default, the design size), the surface size offscreen. Screen coordinates
// everywhere in the engine (pointer input, cameras, clip rectangles) use these pixels, origin top
// left, y down. The pixel scale is device pixels per logical pixel (2 on a high-DPI display).
// The display back end keeps it current; tests and the null back end get the design size.
class Screen {
public:
    static constexpr int DesignWidth = 1280;
    static constexpr int DesignHeight = 720;

    static int GetWidth();
    static int GetHeight();
    static glm::vec2 GetSize();
    static float GetPixelScale();
    static float GetAspect();

    static void SetSize(int width, int height, float pixelScale = 1.0f);

    // The part of the screen kept clear of notches, rounded corners and system bars, as insets in
    // logical pixels from each edge (x left, y top, z right, w bottom). The platform layer reports
    // them where the device has them; a desktop window has none. Controls anchor inside it.
    static glm::vec4 GetSafeAreaInsets();
    static void SetSafeAreaInsets(const glm::vec4& insets);

    // Converts between screen coordinates (y down) and overlay space (y up, origin bottom left),
    // which overlay canvases draw in.
    static glm::vec2 ScreenToOverlay(const glm::vec2& screen);
    static glm::vec2 OverlayToScreen(const glm::vec2& overlay);
};

} // namespace Engine
