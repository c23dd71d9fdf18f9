#pragma once

#include "engine/scene/Component.h"

// The ground shadow under a character. After every frame's updates it turns back to no world
// rotation, so it stays flat under a character that turns.
class CharacterShadowComponent : public Engine::Component {
protected:
    void OnLateUpdate() override;
};
