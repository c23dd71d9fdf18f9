#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::Merge {

class MergeGameManager;
class TrashCan;

// The trash can's lid: open (the bool "HoveredOver" of the can's animator) while the player holds
// an item over the can, shut again when the item moves away. The board resets it when the can eats.
class TrashCanLid : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator; // the can's own when not authored

    bool IsOpen() const { return isOpen; }

    static void Reflect(Engine::TypeBuilder<TrashCanLid>& type);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void SetOpen(bool value);

    Engine::Ref<TrashCan> can;
    Engine::Ref<MergeGameManager> board; // found when the lid is created
    bool isOpen = false;
};

} // namespace Modules::Game::Merge
