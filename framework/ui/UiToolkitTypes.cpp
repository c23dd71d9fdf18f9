/*
 * Makes the general widgets and small helper components available to content under fixed names.
 * One function registers them all and states the inheritance where one component refines another,
 * as with the buttons and the fades. The strings are what content writes as "type", so renaming
 * one breaks the prefabs and scenes that use it.
 */
#include "framework/ui/UiToolkitTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/ui/ClickAction.h"
#include "framework/ui/common/HyperLinkOpener.h"
#include "framework/ui/utilities/BackKeyHandler.h"
#include "framework/ui/utilities/FadeComponent.h"
#include "framework/ui/utilities/HyperLinkOpener.h"
#include "framework/ui/utilities/ImageFadeComponent.h"
#include "framework/ui/utilities/PopupOpener.h"
#include "framework/ui/utilities/StartEvent.h"
#include "framework/ui/utilities/TapToContinue.h"
#include "framework/ui/utilities/TextFadeComponent.h"
#include "framework/ui/widgets/BaseButton.h"
#include "framework/ui/widgets/CheckButton.h"
#include "framework/ui/widgets/ProgressBar.h"
#include "framework/ui/widgets/StateButton.h"
#include "framework/ui/widgets/SubmitButton.h"
#include "framework/ui/widgets/TabView.h"
#include "framework/ui/widgets/TabViewContent.h"
#include "framework/ui/widgets/TabViewItem.h"
#include "framework/ui/widgets/TypeWriter.h"

namespace Modules::Framework::UI {

void RegisterUiToolkitTypes()
{
    using Engine::RegisterComponent;
    namespace Widgets = Modules::Framework::UI::Widgets;
    RegisterComponent<Widgets::BaseButton::BaseButton>("BaseButton");
    RegisterComponent<Widgets::SubmitButton::SubmitButton>("SubmitButton").Base<Widgets::BaseButton::BaseButton>();
    // Completes a chain: StateButton extends SubmitButton, which extends BaseButton. Each step
    // names just its direct base, so a StateButton counts as a BaseButton by way of SubmitButton.
    RegisterComponent<Widgets::StateButton::StateButton>("StateButton").Base<Widgets::SubmitButton::SubmitButton>();
    RegisterComponent<Widgets::CheckButton>("CheckButton");
    RegisterComponent<Widgets::TabView::TabView>("TabView");
    RegisterComponent<Widgets::TabView::TabViewItem>("TabViewItem");
    RegisterComponent<Widgets::TabView::TabViewContent>("TabViewContent");
    RegisterComponent<Widgets::ProgressBar::ProgressBar>("ProgressBar");
    RegisterComponent<ClickAction>("ClickAction");
    RegisterComponent<Utilities::HyperLinkOpener>("HyperLinkOpener");
    // Two classes are called HyperLinkOpener, in different namespaces. The registered names must
    // differ for content to tell them apart, hence the prefix; the Base link lets this one stand
    // in where the other is asked for.
    RegisterComponent<::Framework::UI::Common::HyperLinkOpener>("Common.HyperLinkOpener").Base<Utilities::HyperLinkOpener>();
    RegisterComponent<Utilities::FadeComponent>("FadeComponent");
    // The image and text fades name FadeComponent as their base, so code or content that refers to
    // a FadeComponent can take either.
    RegisterComponent<Utilities::ImageFadeComponent>("ImageFadeComponent").Base<Utilities::FadeComponent>();
    RegisterComponent<Utilities::TextFadeComponent>("TextFadeComponent").Base<Utilities::FadeComponent>();
    RegisterComponent<Widgets::TypeWriter::TypeWriter>("TypeWriter");
    RegisterComponent<Utilities::StartEvent>("StartEvent");
    RegisterComponent<Utilities::PopupOpener>("PopupOpener");
    RegisterComponent<Utilities::TapToContinue>("TapToContinue");
    RegisterComponent<Utilities::BackKeyHandler>("BackKeyHandler");
}

} // namespace Modules::Framework::UI
