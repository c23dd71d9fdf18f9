#pragma once

#include "game/quest_system/data_objects/steps/QuestStepDefinition.h"

#include <memory>
#include <string>

namespace Modules::Game::QuestSystem::DataObjects {
class QuestCharacterDefinition;
}

namespace Modules::Game::QuestSystem::DataObjects::Steps {

// One line of a dialogue between two portraits: the speaker in colour, the listener in grey.
class QuestStepStory : public QuestStepDefinition {
public:
    std::shared_ptr<const QuestCharacterDefinition> characterLeft; // null: the left side stays empty
    std::string characterLeftMood;
    std::shared_ptr<const QuestCharacterDefinition> characterRight;
    std::string characterRightMood;
    QuestStorySpeaker speaker = QuestStorySpeaker::SpeakerLeft;
    std::string locaKey;

    static void Reflect(Engine::TypeBuilder<QuestStepStory>& type);
};

} // namespace Modules::Game::QuestSystem::DataObjects::Steps
