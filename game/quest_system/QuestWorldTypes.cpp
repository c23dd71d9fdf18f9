/*
 * Registers the story's world-facing classes with the engine, each under a string name: first the
 * step handlers, then the quest book's popup, pages, items and panel. Every handler is also tied
 * to QuestStepHandler as its base, while the quest book classes are registered without one. The
 * function keeps no state of its own and is a single straight run of registrations.
 */
#include "game/quest_system/QuestWorldTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "game/quest_system/handlers/QuestStepBubbleHandler.h"
#include "game/quest_system/handlers/QuestStepChooseOptionHandler.h"
#include "game/quest_system/handlers/QuestStepMoveCameraHandler.h"
#include "game/quest_system/handlers/QuestStepMoveCharacterHandler.h"
#include "game/quest_system/handlers/QuestStepPlaceObjectHandler.h"
#include "game/quest_system/handlers/QuestStepRemoveObjectHandler.h"
#include "game/quest_system/handlers/QuestStepReplaceVariantHandler.h"
#include "game/quest_system/ui/popups/quest_book/QuestBookPage.h"
#include "game/quest_system/ui/popups/quest_book/QuestBookPageItem.h"
#include "game/quest_system/ui/popups/quest_book/QuestBookPopup.h"
#include "game/quest_system/ui/popups/quest_book/QuestChapterPage.h"
#include "game/quest_system/ui/popups/quest_book/QuestPanel.h"

namespace Modules::Game::QuestSystem {

void RegisterQuestWorldTypes()
{
    using namespace Engine;
    using Handlers::QuestStepHandler;
    // The string is given apart from the C++ type, so renaming the class leaves the registered
    // name as it was. Base<QuestStepHandler>() names a class that this function does not register
    // itself, which is why the order of the registration functions matters.
    RegisterComponent<Handlers::QuestStepMoveCameraHandler>("QuestStepMoveCameraHandler").Base<QuestStepHandler>();
    RegisterComponent<Handlers::QuestStepMoveCharacterHandler>("QuestStepMoveCharacterHandler").Base<QuestStepHandler>();
    RegisterComponent<Handlers::QuestStepBubbleHandler>("QuestStepBubbleHandler").Base<QuestStepHandler>();
    RegisterComponent<Handlers::QuestStepChooseOptionHandler>("QuestStepChooseOptionHandler").Base<QuestStepHandler>();
    RegisterComponent<Handlers::QuestStepPlaceObjectHandler>("QuestStepPlaceObjectHandler").Base<QuestStepHandler>();
    RegisterComponent<Handlers::QuestStepRemoveObjectHandler>("QuestStepRemoveObjectHandler").Base<QuestStepHandler>();
    RegisterComponent<Handlers::QuestStepReplaceVariantHandler>("QuestStepReplaceVariantHandler").Base<QuestStepHandler>();

    using namespace UI::Popups::QuestBook;
    // No Base call here, so these entries declare no registered base class.
    RegisterComponent<QuestBookPopup>("QuestBookPopup");
    RegisterComponent<QuestChapterPage>("QuestChapterPage");
    RegisterComponent<QuestBookPage>("QuestBookPage");
    RegisterComponent<QuestBookPageItem>("QuestBookPageItem");
    RegisterComponent<QuestPanel>("QuestPanel");
}

} // namespace Modules::Game::QuestSystem
