#pragma once

#include <string>
#include <string_view>

// The log texts of the tutorials and their hints. They are fixed: tests and readers of the log rely
// on them word for word, so they are written only here and never reworded.
namespace Modules::Game::Tutorial::TutorialMessages {

inline std::string TutorialAlreadyCompleted(std::string_view tutorialId)
{
    return "Tutorial already completed: " + std::string(tutorialId);
}
// A template in the tutorial manager's list that carries no tutorial.
inline std::string MissingTutorialComponent(std::string_view templateName)
{
    return "Missing TutorialComponent: " + std::string(templateName);
}
inline std::string ShowPopup(std::string_view popupId) { return "show popup: " + std::string(popupId); }

} // namespace Modules::Game::Tutorial::TutorialMessages
