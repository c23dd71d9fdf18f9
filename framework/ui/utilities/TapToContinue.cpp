#include "framework/ui/utilities/TapToContinue.h"

#include "engine/input/Input.h"
#include "engine/reflection/FieldCodec.h"
#include "framework/ui/popups/PopupBehaviour.h"

namespace Modules::Framework::UI::Utilities {

void TapToContinue::Reflect(Engine::TypeBuilder<TapToContinue>& type)
{
    type.Field("popup", &TapToContinue::popup).Field("onTap", &TapToContinue::onTap);
}

void TapToContinue::OnCreate()
{
    ::Framework::UI::Popups::PopupBehaviour* owner = popup.Get();
    if (!owner) {
        // Without a popup, a tap counts from the frame after this one: the press that made this
        // object appear is never the tap that answers it.
        return;
    }
    Engine::Ref<TapToContinue> self(this);
    shown = owner->onShowComplete.Subscribe([self](::Framework::UI::Popups::PopupBehaviour*) {
        if (TapToContinue* tap = self.Get())
            tap->isListening = true;
    });
}

void TapToContinue::OnUpdate()
{
    if (hasTapped)
        return;
    if (!isListening) {
        isListening = !popup;
        return;
    }
    if (!Engine::Input::WasPointerPressedThisFrame())
        return;
    hasTapped = true;
    onTap.Invoke();
}

} // namespace Modules::Framework::UI::Utilities
