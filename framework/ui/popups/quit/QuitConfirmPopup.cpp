/*
 * Hands a confirmed quit to the engine runtime; without a current runtime the confirm does
 * nothing, and the popup is not hidden here either way.
 */
#include "framework/ui/popups/quit/QuitConfirmPopup.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/runtime/Runtime.h"

namespace Framework::UI::Popups::Quit {

void QuitConfirmPopup::Quit()
{
    if (Engine::Runtime* runtime = Engine::Runtime::FindCurrent())
        runtime->Quit();
}

void QuitConfirmPopup::Reflect(Engine::TypeBuilder<QuitConfirmPopup>& type)
{
    type.Base<PopupBehaviour>().Method("Quit", &QuitConfirmPopup::Quit).Method("Stay", &QuitConfirmPopup::Stay);
}

} // namespace Framework::UI::Popups::Quit
