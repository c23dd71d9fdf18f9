/*
 * Does the arithmetic for fitting the camera, board and items, without touching the scene.
 */
#include "game/merge/screens/MergeScreenLayout.h"

#include <algorithm>

namespace Modules::Game::UI::Screens::Merge {

float MergeScreenLayout::FitOrthographicSize(float aspect, float authoredSize, glm::vec2 designSize)
{
    if (aspect <= 0.0f || designSize.x <= 0.0f)
        return authoredSize;
    // Half the design width over the aspect is the half height that just shows the full width:
    // 1280 at aspect 1.6 needs 400, so an authored 360 grows to 400.
    return std::max(authoredSize, designSize.x * 0.5f / aspect);
}

MergeScreenLayout::BoardFit MergeScreenLayout::FitBoard(const Engine::Rect& bounds, const Engine::Rect& space)
{
    BoardFit fit;
    if (bounds.IsEmpty() || space.IsEmpty()) {
        fit.position = space.Center() - bounds.Center();
        return fit;
    }
    fit.scale = std::min(space.width / bounds.width, space.height / bounds.height);
    // Scaling about the origin also moves the centre: bounds centred at x = 1 with scale 0.5 and
    // space centred at 3 give position 2.5.
    fit.position = space.Center() - bounds.Center() * fit.scale;
    return fit;
}

float MergeScreenLayout::FitItemSize(glm::vec2 projectedTileSize, float fillOfTileHeight)
{
    // Half the tile's width caps the size on narrow tiles: 1.6 by 1 with fill 0.9 gives 0.8, not
    // 0.9.
    return std::max(0.0f, std::min(projectedTileSize.y * fillOfTileHeight, projectedTileSize.x * 0.5f));
}

} // namespace Modules::Game::UI::Screens::Merge
