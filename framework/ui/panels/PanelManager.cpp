/*
 * Lets content fill the panel list; no code here shows, hides or creates panels.
 */
#include "framework/ui/panels/PanelManager.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/ui/panels/PanelBehaviour.h"

namespace Framework::UI::Panels {

void PanelManager::Reflect(Engine::TypeBuilder<PanelManager>& type) { type.Field("panels", &PanelManager::panels); }

} // namespace Framework::UI::Panels
