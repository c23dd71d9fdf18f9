/*
 * Ties the three animation classes to the names that content files give in their "type" field,
 * such as "Animator".
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/reflection/FieldCodec.h"

namespace Engine {

void RegisterAnimTypes()
{
    RegisterAsset<AnimationClip>("AnimationClip");
    RegisterAsset<AnimatorController>("AnimatorController");
    RegisterComponent<Animator>("Animator");
}

} // namespace Engine
