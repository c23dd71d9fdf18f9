/*
 * Registers the collider base and its three shapes with reflection under their class names.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/reflection/FieldCodec.h"

namespace Engine {

void RegisterPhysicsTypes()
{
    RegisterComponent<Collider2D>("Collider2D");
    // Base links the shape to Collider2D, whose Reflect lists the offset; the shape's own Reflect
    // adds only the size.
    RegisterComponent<BoxCollider2D>("BoxCollider2D").Base<Collider2D>();
    RegisterComponent<CircleCollider2D>("CircleCollider2D").Base<Collider2D>();
    RegisterComponent<PolygonCollider2D>("PolygonCollider2D").Base<Collider2D>();
}

} // namespace Engine
