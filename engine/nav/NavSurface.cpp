#include "engine/nav/NavSurface.h"

#include "engine/nav/NavMap.h"
#include "engine/reflection/FieldCodec.h"

namespace Engine {

void NavSurface::Reflect(TypeBuilder<NavSurface>& type) { type.Field("map", &NavSurface::map); }

} // namespace Engine
