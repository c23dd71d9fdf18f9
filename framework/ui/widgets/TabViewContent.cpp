/*
 * Switches a page through the active state of its whole scene object, not just this component.
 * TabView calls both methods virtually, so an override that still needs the switch must call the
 * base version.
 */
#include "framework/ui/widgets/TabViewContent.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"

namespace Modules::Framework::UI::Widgets::TabView {

void TabViewContent::Reflect(Engine::TypeBuilder<TabViewContent>& type)
{
    type.Field("tabId", &TabViewContent::tabId).Method("Show", &TabViewContent::Show).Method("Hide", &TabViewContent::Hide);
}

void TabViewContent::Show() { GetSceneObject().SetActive(true); }

void TabViewContent::Hide() { GetSceneObject().SetActive(false); }

} // namespace Modules::Framework::UI::Widgets::TabView
