#pragma once

#include <array>

namespace Modules::Game {

// The texts the game's own code looks up by key (the board's guided visit, the level up and order
// popups, the quest book's page); content names its keys in its own files. The content checker holds
// every language to this list, and a test holds the code to it: a key the code asks for is named
// here, and only here.
struct GameTextKeys {
    static constexpr const char* TapToContinue = "tap_to_continue";
    static constexpr const char* LevelUpLevel = "merge_levelup_level";
    static constexpr const char* QuestBookPageTitle = "questbook_page_title";
    static constexpr const char* QuestBookPageEmpty = "questbook_page_empty";
    static constexpr const char* TutorialWelcome = "tutorial_welcome";
    static constexpr const char* TutorialPullToMerge = "tutorial_pull_to_merge";
    static constexpr const char* GreatExclamation = "great_exclamation";
    static constexpr const char* TutorialQuestIntroduction = "tutorial_quest_introduction";
    static constexpr const char* TutorialCreateToFulfillQuest = "tutorial_create_to_fulfill_quest";
    static constexpr const char* TutorialClickOnQuest = "tutorial_click_on_quest";
    static constexpr const char* TutorialQuestCompleted = "tutorial_quest_completed";
    static constexpr const char* TutorialGoBackToCastle = "tutorial_go_back_to_castle";
    static constexpr const char* TutorialShadowIntroduction1 = "tutorial_shadow_introduction_1";
    static constexpr const char* TutorialShadowIntroduction2 = "tutorial_shadow_introduction_2";
    static constexpr const char* TutorialSupplyIntroduction = "tutorial_supply_introduction";
    static constexpr const char* TutorialEnd1 = "tutorial_end_1";
    static constexpr const char* TutorialEnd2 = "tutorial_end_2";
    static constexpr const char* TutorialEnd3 = "tutorial_end_3";

    static constexpr std::array All = { TapToContinue,
                                        LevelUpLevel,
                                        QuestBookPageTitle,
                                        QuestBookPageEmpty,
                                        TutorialWelcome,
                                        TutorialPullToMerge,
                                        GreatExclamation,
                                        TutorialQuestIntroduction,
                                        TutorialCreateToFulfillQuest,
                                        TutorialClickOnQuest,
                                        TutorialQuestCompleted,
                                        TutorialGoBackToCastle,
                                        TutorialShadowIntroduction1,
                                        TutorialShadowIntroduction2,
                                        TutorialSupplyIntroduction,
                                        TutorialEnd1,
                                        TutorialEnd2,
                                        TutorialEnd3 };
};

} // namespace Modules::Game
