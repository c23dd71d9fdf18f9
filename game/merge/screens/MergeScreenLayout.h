#pragma once

#include "engine/render/Rect.h"

#include <glm/glm.hpp>

namespace Modules::Game::UI::Screens::Merge {

// The arithmetic behind the merge screen's fit to the display: the whole design area is always in
// view, and the board fills the room it is given.
struct MergeScreenLayout {
    // The orthographic size that keeps the design area in view at this aspect (width / height): the
    // authored size on displays as wide as the design or wider (the extra width goes to the sides),
    // more on narrower ones, so a 4:3 display sees the full design width with room above and below.
    static float FitOrthographicSize(float aspect, float authoredSize, glm::vec2 designSize);

    // How a board whose projected bounds (at scale 1, its frame at the origin) are `bounds` is scaled
    // and moved to sit centred in `space`, as large as the space allows.
    struct BoardFit {
        float scale = 1.0f;
        glm::vec2 position{ 0.0f };
    };
    static BoardFit FitBoard(const Engine::Rect& bounds, const Engine::Rect& space);

    // The side of a square item that sits inside a projected tile of this size with a margin: a
    // fraction of the tile's height (the short side of a flattened diamond), and never wider than
    // half the tile (neighbours along a row sit half a tile apart).
    static float FitItemSize(glm::vec2 projectedTileSize, float fillOfTileHeight);
};

} // namespace Modules::Game::UI::Screens::Merge
