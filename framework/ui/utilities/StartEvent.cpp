/*
 * Passes the component's start on to content by invoking an event whose listeners are set through
 * reflection.
 */
#include "framework/ui/utilities/StartEvent.h"

#include "engine/reflection/FieldCodec.h"

namespace Modules::Framework::UI::Utilities {

void StartEvent::Reflect(Engine::TypeBuilder<StartEvent>& type) { type.Field("onStart", &StartEvent::onStart); }

void StartEvent::OnStart() { onStart.Invoke(); }

} // namespace Modules::Framework::UI::Utilities
