/*
 * Reflects the offset, which the derived shapes subtract before their hit tests.
 */
#include "engine/physics/Collider2D.h"

#include "engine/reflection/FieldCodec.h"

namespace Engine {

void Collider2D::Reflect(TypeBuilder<Collider2D>& type) { type.Field("offset", &Collider2D::offset); }

} // namespace Engine
