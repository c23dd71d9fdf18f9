/*
 * Forwards a popup id, either the stored one or one passed by the caller, to the popup manager
 * found in the scene at creation.
 */
#include "framework/ui/utilities/PopupOpener.h"

#include "engine/core/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/ui/popups/PopupManager.h"

namespace Modules::Framework::UI::Utilities {

void PopupOpener::Reflect(Engine::TypeBuilder<PopupOpener>& type)
{
    type.Field("popupId", &PopupOpener::popupId).Method("Open", &PopupOpener::Open).Method("OpenPopup", &PopupOpener::OpenPopup);
}

void PopupOpener::OnCreate() { popupManager = GetScene().FindFirst<::Framework::UI::Popups::PopupManager>(); }

void PopupOpener::Open() { OpenPopup(popupId); }

void PopupOpener::OpenPopup(const std::string& id)
{
    // The reference is resolved on each call, so a missing manager costs a warning with the id and
    // nothing is shown.
    auto* manager = popupManager.Get();
    if (!manager) {
        Engine::Log::Warning("No popup manager to show the popup: " + id);
        return;
    }
    manager->Show(id);
}

} // namespace Modules::Framework::UI::Utilities
