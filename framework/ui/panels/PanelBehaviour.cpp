/*
 * Lets content set panelId, the one field that the panel base registers.
 */
#include "framework/ui/panels/PanelBehaviour.h"

#include "engine/reflection/FieldCodec.h"

namespace Framework::UI::Panels {

void PanelBehaviour::Reflect(Engine::TypeBuilder<PanelBehaviour>& type) { type.Field("panelId", &PanelBehaviour::panelId); }

} // namespace Framework::UI::Panels
