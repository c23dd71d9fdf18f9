/*
 * Opens the link found at the position of a click on the object's label.
 */
#include "framework/ui/utilities/HyperLinkOpener.h"

#include "engine/platform/Browser.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"

namespace Modules::Framework::UI::Utilities {

void HyperLinkOpener::OnPointerClick(const Engine::PointerEventData& data)
{
    // Looked up at each click on this same object; without a label the click is ignored.
    Engine::Label* label = GetSceneObject().FindComponent<Engine::Label>();
    if (!label)
        return;
    if (const std::optional<std::string> link = label->FindLinkAt(data.position))
        Engine::Browser::OpenAddress(*link);
}

} // namespace Modules::Framework::UI::Utilities
