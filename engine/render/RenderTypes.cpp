/*
 * Registration happens when RegisterRenderTypes is called, not during static initialisation, and
 * pairs each component class with the string passed beside it.
 */
#include "engine/render/RenderTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void RegisterRenderTypes()
{
    RegisterComponent<Camera>("Camera");
    RegisterComponent<SpriteRenderer>("SpriteRenderer");
    RegisterComponent<SpriteMask>("SpriteMask");
}

} // namespace Engine
