/*
 * Picks one random line on the screen's first frame and shows it in the left or right speech
 * bubble. OnStart subscribes to language changes, shuffles a copy of the authored texts and passes
 * the first to ShowText, which remembers it in chosen. A language change calls ShowText again with
 * that remembered line, so only the wording changes.
 */
#include "game/merge/screens/MergeLoadingScreen.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/utilities/ListHelper.h"

namespace Modules::Game::UI::Screens::MergeLoading {

namespace {

// A reference that no longer resolves, or was never set, is skipped.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool isActive)
{
    if (Engine::SceneObject* live = object.Get())
        live->SetActive(isActive);
}

} // namespace

std::span<const Engine::EnumName<MergeLoadingBubble>> EnumNames(MergeLoadingBubble)
{
    // Static because the returned span only points at this array and must outlive the call.
    static const Engine::EnumName<MergeLoadingBubble> names[] = {
        { MergeLoadingBubble::BubbleLeft, "BubbleLeft" },
        { MergeLoadingBubble::BubbleRight, "BubbleRight" },
    };
    return names;
}

void MergeLoadingText::Reflect(Engine::TypeBuilder<MergeLoadingText>& type)
{
    type.Field("bubble", &MergeLoadingText::bubble).Field("locaKey", &MergeLoadingText::locaKey);
}

void MergeLoadingScreen::OnStart()
{
    localizationManager = GetScene().FindFirst<Framework::Localization::LocalizationManager>();
    // The tip is dealt once per run; a later language change shows the same tip in the new language.
    if (auto* localization = localizationManager.Get()) {
        // The callback holds a Ref instead of a raw this, so it can check that the screen still
        // exists.
        Engine::Ref<MergeLoadingScreen> self(this);
        languageSubscription = localization->onLanguageChange.Subscribe([self] {
            // With no texts hasChosen stays false, and a language change must not open a bubble
            // for an empty line.
            if (MergeLoadingScreen* screen = self.Get(); screen && screen->hasChosen)
                screen->ShowText(screen->chosen);
        });
    }
    // The authored list keeps its order; only the copy is dealt.
    std::vector<MergeLoadingText> dealt = texts;
    Framework::Utilities::ListHelper::Shuffle(dealt);
    // Nothing to say: both bubbles are hidden, and front() is never called on an empty list.
    if (dealt.empty()) {
        SetActive(bubbleLeft, false);
        SetActive(bubbleRight, false);
        return;
    }
    ShowText(dealt.front());
}

void MergeLoadingScreen::ShowText(const MergeLoadingText& text)
{
    // On a language change text refers to chosen itself; this is then a self-assignment that
    // leaves the line intact.
    chosen = text;
    hasChosen = true;
    // Any value other than BubbleLeft selects the right bubble, so exactly one side is chosen.
    const bool isLeft = text.bubble == MergeLoadingBubble::BubbleLeft;
    SetActive(bubbleLeft, isLeft);
    SetActive(bubbleRight, !isLeft);
    // Without a localization manager the label keeps its authored text rather than showing a key.
    if (Engine::Label* label = (isLeft ? textLeft : textRight).Get())
        if (const auto* localization = localizationManager.Get())
            label->SetText(localization->GetLoca(text.locaKey));
}

void MergeLoadingScreen::Reflect(Engine::TypeBuilder<MergeLoadingScreen>& type)
{
    type.Base<ScreenBehaviour>()
        .Field("texts", &MergeLoadingScreen::texts)
        .Field("bubbleLeft", &MergeLoadingScreen::bubbleLeft)
        .Field("bubbleRight", &MergeLoadingScreen::bubbleRight)
        .Field("textLeft", &MergeLoadingScreen::textLeft)
        .Field("textRight", &MergeLoadingScreen::textRight);
}

} // namespace Modules::Game::UI::Screens::MergeLoading
