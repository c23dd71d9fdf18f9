/*
 * Copies progress, clamped to 0..1, into the fill image on each late update. The field keeps its
 * raw value, so 1.2 shows a full bar but still reads 1.2.
 */
#include "framework/ui/widgets/ProgressBar.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Modules::Framework::UI::Widgets::ProgressBar {

void ProgressBar::Reflect(Engine::TypeBuilder<ProgressBar>& type)
{
    type.Field("imageFill", &ProgressBar::imageFill).Field("progress", &ProgressBar::progress);
}

void ProgressBar::OnLateUpdate()
{
    if (Engine::Image* image = imageFill.Get())
        image->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
}

} // namespace Modules::Framework::UI::Widgets::ProgressBar
