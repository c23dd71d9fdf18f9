#pragma once

#include "engine/scene/Component.h"

// When enabled, replaces the scene's navigation map with a test map: the square from (-10, -10) to
// (10, 10) with the square from (-5, -5) to (5, 5) cut out of it.
class CustomMapProvider : public Engine::Component {
protected:
    void OnEnable() override;
};
