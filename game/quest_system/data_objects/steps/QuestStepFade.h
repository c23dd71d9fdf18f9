#pragma once

#include "game/quest_system/data_objects/steps/QuestStepDefinition.h"

#include <string>

namespace Modules::Game::QuestSystem::DataObjects::Steps {

// Darkens the map with a line of text. Consecutive fades that leave the popup shown share it.
class QuestStepFade : public QuestStepDefinition {
public:
    std::string locaKey;
    float duration = 5.0f;     // seconds the step lasts
    float fadeDuration = 2.5f; // seconds the fade of background and text takes
    float alphaStart = 0.0f;
    float alphaEnd = 0.0f;
    bool hideWhenFinished = true;

    static void Reflect(Engine::TypeBuilder<QuestStepFade>& type);
};

} // namespace Modules::Game::QuestSystem::DataObjects::Steps
