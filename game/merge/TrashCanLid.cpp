/*
 * Polls the pointer every frame and passes the result to the animator as one bool, so the lid
 * needs no notice of a pickup or a drop.
 */
#include "game/merge/TrashCanLid.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/merge/BoardSpace.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/TrashCan.h"

namespace Modules::Game::Merge {

void TrashCanLid::Reflect(Engine::TypeBuilder<TrashCanLid>& type) { type.Field("animator", &TrashCanLid::animator); }

void TrashCanLid::OnCreate()
{
    // An authored animator wins over the one found on this object.
    if (!animator)
        animator = GetSceneObject().FindComponent<Engine::Animator>();
    can = GetSceneObject().FindComponent<TrashCan>();
    board = GetScene().FindFirst<MergeGameManager>();
}

// The can appears with its lid shut.
void TrashCanLid::OnEnable() { SetOpen(false); }

void TrashCanLid::OnUpdate()
{
    const MergeGameManager* manager = board.Get();
    const bool isHolding = manager && manager->GetHeldResource();
    // Comparing with this object's own can keeps the lid shut over another TrashCan; without a
    // board or a can it stays shut too.
    SetOpen(isHolding && can && BoardSpace::FindUnderPointer<TrashCan>() == can.Get());
}

void TrashCanLid::SetOpen(bool value)
{
    isOpen = value;
    if (Engine::Animator* controller = animator.Get())
        controller->SetBool("HoveredOver", value);
}

} // namespace Modules::Game::Merge
