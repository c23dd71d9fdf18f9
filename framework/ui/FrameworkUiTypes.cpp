/*
 * Registers the base components and managers of screens, popups and panels under the type names
 * that content uses.
 */
#include "framework/ui/FrameworkUiTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/ui/panels/PanelBehaviour.h"
#include "framework/ui/panels/PanelManager.h"
#include "framework/ui/popups/PopupBehaviour.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/screens/ScreenBehaviour.h"
#include "framework/ui/screens/ScreenManager.h"

namespace Modules::Framework::UI {

void RegisterFrameworkUiTypes()
{
    using namespace Engine;
    // Bases first: screens, popups and panels of the game derive from these.
    RegisterComponent<Screens::ScreenBehaviour>("ScreenBehaviour");
    RegisterComponent<Screens::ScreenManager>("ScreenManager");
    // The leading :: is needed: inside this namespace a plain Framework would mean
    // Modules::Framework, while the popup and panel classes live in the top-level Framework
    // namespace.
    RegisterComponent<::Framework::UI::Popups::PopupBehaviour>("PopupBehaviour");
    RegisterComponent<::Framework::UI::Popups::PopupManager>("PopupManager");
    RegisterComponent<::Framework::UI::Panels::PanelBehaviour>("PanelBehaviour");
    RegisterComponent<::Framework::UI::Panels::PanelManager>("PanelManager");
}

} // namespace Modules::Framework::UI
