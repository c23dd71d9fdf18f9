#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "framework/ui/popups/PopupBehaviour.h"
#include "game/ui/panels/quest_story/QuestStoryMoodBadge.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Label;
class SceneObject;
} // namespace Engine
namespace Modules::Framework::Localization {
class LocalizationManager;
}
namespace Modules::Framework::UI::Widgets::TypeWriter {
class TypeWriter;
}
namespace Modules::Game::QuestSystem::DataObjects {
class QuestCharacterDefinition;
namespace Steps {
class QuestStepStory;
}
} // namespace Modules::Game::QuestSystem::DataObjects

namespace Modules::Game::UI::Panels::QuestStory {

// "quest_story": one line of a dialogue. Two portraits stand left and right, the speaker in colour
// and the listener in grey, each with a badge of its mood; the speaker's bubble types the line and
// shows the speaker's name. A tap anywhere first completes a line still being typed, the next one
// moves the story on (once, however often the player taps while the popup slides out).
class QuestStoryPopup : public ::Framework::UI::Popups::PopupBehaviour {
public:
    Engine::Ref<Framework::Localization::LocalizationManager> localizationManager;
    const QuestSystem::DataObjects::Steps::QuestStepStory* questStepStory = nullptr;
    Engine::Ref<Engine::Image> characterLeftImage;
    Engine::Ref<Engine::Image> characterRightImage;
    Engine::Ref<Engine::Image> moodLeftImage;
    Engine::Ref<Engine::Image> moodRightImage;
    std::vector<QuestStoryMoodBadge> moodBadges;
    Engine::Ref<Engine::SceneObject> bubbleLeft;
    Engine::Ref<Engine::SceneObject> bubbleRight;
    Engine::Ref<Framework::UI::Widgets::TypeWriter::TypeWriter> storyLeft;
    Engine::Ref<Framework::UI::Widgets::TypeWriter::TypeWriter> storyRight;
    Engine::Ref<Engine::Label> nameLeft;
    Engine::Ref<Engine::Label> nameRight;
    Engine::Event<> onProceed;
    bool didProceed = false;

    void Init(std::shared_ptr<::Framework::UI::Popups::PopupArgs> args) override;
    // Raises onProceed and slides the popup out; only the first call does anything.
    void Proceed();

    static void Reflect(Engine::TypeBuilder<QuestStoryPopup>& type);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    struct Side {
        Engine::Image* portrait;
        Engine::Image* mood;
        Engine::SceneObject* bubble;
        Framework::UI::Widgets::TypeWriter::TypeWriter* story;
        Engine::Label* name;
    };
    void UpdateSide(const Side& side, const QuestSystem::DataObjects::QuestCharacterDefinition* character,
                    const std::string& characterMood, bool isSpeaking);
    std::string GetLoca(const std::string& locaKey) const;
    // The typewriter of the speaking side, or null.
    Framework::UI::Widgets::TypeWriter::TypeWriter* FindSpeakingWriter() const;

    Engine::Subscription proceedSubscription;
};

} // namespace Modules::Game::UI::Panels::QuestStory
