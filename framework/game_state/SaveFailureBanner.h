#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::GameState::Components {

// A small banner that tells the player that progress cannot be saved right now (a full disk, a
// failing drive): shown while the last save that had something to write failed, hidden again once a
// later save went through. Nothing else changes: every owner keeps saving at its usual moments, so
// the next save after the disk has room stores the game as it is then.
class SaveFailureBanner : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> banner; // authored: the object shown while saving fails

    static void Reflect(Engine::TypeBuilder<SaveFailureBanner>& type);

protected:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Modules::Framework::GameState::Components
