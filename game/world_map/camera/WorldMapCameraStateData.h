#pragma once

#include "framework/utilities/Vector2Data.h"

namespace Modules::Game::WorldMap::Camera {

// A camera's view as stored: {"position": {"x": 3, "y": -1.5}, "orthographicSize": 4.2}.
struct WorldMapCameraStateData {
    Framework::Utilities::Vector2Data position;
    float orthographicSize = 0.0f;
};

} // namespace Modules::Game::WorldMap::Camera
