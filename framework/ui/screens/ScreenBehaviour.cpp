/*
 * Gives screens their default behaviour: Show and Hide switch the scene object on and off, and the
 * creation argument is ignored unless a derived screen overrides Init.
 */
#include "framework/ui/screens/ScreenBehaviour.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/screens/ScreenArgs.h"

namespace Modules::Framework::UI::Screens {

void ScreenBehaviour::Init(std::shared_ptr<ScreenArgs>) {}

void ScreenBehaviour::Show() { GetSceneObject().SetActive(true); }

void ScreenBehaviour::Hide() { GetSceneObject().SetActive(false); }

void ScreenBehaviour::Reflect(Engine::TypeBuilder<ScreenBehaviour>& type)
{
    // Init is not exposed by name; ScreenManager calls it directly.
    type.Field("screenId", &ScreenBehaviour::screenId).Method("Show", &ScreenBehaviour::Show).Method("Hide", &ScreenBehaviour::Hide);
}

} // namespace Modules::Framework::UI::Screens
