#include "engine/ui/UiTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

namespace ExecutionOrder {
// The event system hands out this frame's presses and clicks before the game's own updates run,
// so that they see IsPointerOverUI for this frame and a click's effects within it.
constexpr int EventSystem = -1000;
} // namespace ExecutionOrder

void RegisterUiTypes()
{
    RegisterComponent<RectTransform>("RectTransform");
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<Graphic>("Graphic");
    RegisterComponent<Image>("Image").Base<Graphic>();
    RegisterComponent<Label>("Label").Base<Graphic>();
    RegisterComponent<LayoutGroup>("LayoutGroup");
    RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup").Base<LayoutGroup>();
    RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<LayoutGroup>();
    RegisterComponent<EventSystem>("EventSystem").Order(ExecutionOrder::EventSystem);
    RegisterComponent<Button>("Button");
}

} // namespace Engine
