#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/popups/PopupBehaviour.h"

namespace Engine {
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::Merge {
struct MergeQuest;
}

namespace Modules::Game::UI::Popups {

// "mergeQuestCompleted": shows the order just fulfilled and the dream points it paid.
class MergeQuestCompletePopup : public ::Framework::UI::Popups::PopupBehaviour {
public:
    Engine::Ref<Engine::Label> dreamPointAmountText;
    Engine::Ref<Engine::Label> tapToContinueText;
    Engine::Ref<Engine::Label> questRequiredAmoutText;
    Engine::Ref<Engine::Image> questIcon;

    const Merge::MergeQuest* GetCompletedQuest() const { return completedQuest; }
    // Saves all game state and hides the popup. It pays nothing: the order's dream points were
    // credited when it took its items.
    void Continue();
    // The back key collects, as the button does.
    bool Back() override;

    static void Reflect(Engine::TypeBuilder<MergeQuestCompletePopup>& type);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    const Merge::MergeQuest* completedQuest = nullptr; // the goals live in content assets
    bool isContinued = false;
};

} // namespace Modules::Game::UI::Popups
