#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "framework/ui/screens/ScreenBehaviour.h"
#include "game/merge/screens/MergeLoadingText.h"

#include <vector>

namespace Engine {
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::Localization {
class LocalizationManager;
}

namespace Modules::Game::UI::Screens::MergeLoading {

// The short wait before the dream board: one of two speech bubbles says a line picked at random.
// The line is picked once, on the screen's first frame; the screen lives as long as the scene, so a
// player who comes back to the board later in the same run reads the same line again.
class MergeLoadingScreen : public Framework::UI::Screens::ScreenBehaviour {
public:
    std::vector<MergeLoadingText> texts;
    Engine::Ref<Engine::SceneObject> bubbleLeft;
    Engine::Ref<Engine::SceneObject> bubbleRight;
    Engine::Ref<Engine::Label> textLeft;
    Engine::Ref<Engine::Label> textRight;

    // The line being said, or null before the first frame and when there are no texts.
    const MergeLoadingText* GetChosenText() const { return hasChosen ? &chosen : nullptr; }

    static void Reflect(Engine::TypeBuilder<MergeLoadingScreen>& type);

protected:
    void OnStart() override;

private:
    void ShowText(const MergeLoadingText& text);

    Engine::Ref<Framework::Localization::LocalizationManager> localizationManager;
    MergeLoadingText chosen;
    Engine::Subscription languageSubscription;
    bool hasChosen = false;
};

} // namespace Modules::Game::UI::Screens::MergeLoading
