/*
 * Gives developers keys to credit currencies, wipe saved progress, replay test quests and preview
 * decoration animations. The managers are looked up in OnCreate and each is checked before use, so
 * an operation skips what the scene lacks. The resets for quests and currencies follow one order:
 * delete the stored keys, save the store, then empty the managers' collections and load again.
 * ResetAll does this for the whole store and also clears the decoration journal and the board.
 */
#include "game/utilities/ResetPrefs.h"

#include "engine/input/Input.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/game_modes/GameModeManager.h"
#include "game/decoration/components/DecorationAsset.h"
#include "game/decoration/manager/DecorationManager.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/MergeGameState.h"
#include "game/modes/quest/QuestGameModeArgs.h"
#include "game/quest_system/managers/QuestChapterStateManager.h"
#include "game/quest_system/managers/QuestStateManager.h"
#include "game/tutorial/managers/TutorialStateManager.h"

namespace Modules::Game::Utilities {
namespace {

using Framework::Currency::Managers::CurrencyManager;
using QuestSystem::Managers::QuestChapterStateManager;
using QuestSystem::Managers::QuestStateManager;

} // namespace

void ResetPrefs::OnCreate()
{
    Engine::Scene& scene = GetScene();
    currencyManager = scene.FindFirst<CurrencyManager>();
    questChapterStateManager = scene.FindFirst<QuestChapterStateManager>();
    questStateManager = scene.FindFirst<QuestStateManager>();
    tutorialStateManager = scene.FindFirst<Tutorial::Managers::TutorialStateManager>();
    decorationManager = scene.FindFirst<DecorationSystem::Manager::DecorationManager>();
    gameModeManager = scene.FindFirst<Framework::GameModes::GameModeManager>();
}

void ResetPrefs::OnUpdate()
{
    const Engine::Runtime* runtime = Engine::Runtime::FindCurrent();
    // Only the keys are held back here; the operations registered in Reflect do not test this
    // setting themselves.
    if (!runtime || !runtime->AreDeveloperKeysEnabled())
        return;
    using Engine::Input;
    using Engine::Key;
    // The tests are independent, so keys pressed in the same frame all act, in the order written.
    // G together with C credits 100 of each currency and then resets the currencies.
    if (Input::WasKeyPressedThisFrame(Key::G))
        CreditTestCurrencies();
    if (Input::WasKeyPressedThisFrame(Key::Q))
        ResetQuests();
    if (Input::WasKeyPressedThisFrame(Key::C))
        ResetCurrencies();
    if (Input::WasKeyPressedThisFrame(Key::M))
        ResetBoard();
    if (Input::WasKeyPressedThisFrame(Key::A))
        ResetAll();
    if (Input::WasKeyPressedThisFrame(Key::P))
        PlayTestQuest(TestQuestPopups);
    if (Input::WasKeyPressedThisFrame(Key::V))
        PlayTestQuest(TestQuestVariants);
    if (Input::WasKeyPressedThisFrame(Key::R))
        PlayTestQuest(TestQuestSteps);
    if (Input::WasKeyPressedThisFrame(Key::S))
        PlayDecorationAnimation(0);
    if (Input::WasKeyPressedThisFrame(Key::D))
        PlayDecorationAnimation(1);
    if (Input::WasKeyPressedThisFrame(Key::F))
        PlayDecorationAnimation(2);
}

void ResetPrefs::CreditTestCurrencies()
{
    if (CurrencyManager* currencies = currencyManager.Get()) {
        currencies->Credit(CurrencyManager::Coins, 100);
        currencies->Credit(CurrencyManager::DreamPoints, 100);
    }
}

void ResetPrefs::ReloadCurrencies()
{
    if (CurrencyManager* currencies = currencyManager.Get()) {
        // Emptied first so that no balance from before the reset can outlive a load that finds
        // nothing stored.
        currencies->currencyQuantityCollection = {};
        currencies->LoadGameState();
    }
}

void ResetPrefs::ReloadQuestStates()
{
    // Chapters and quests are separate managers with separate store keys, so each is emptied and
    // loaded by itself, and one being absent does not hold back the other.
    if (QuestChapterStateManager* chapters = questChapterStateManager.Get()) {
        chapters->questChapterStateCollection = {};
        chapters->LoadGameState();
    }
    if (QuestStateManager* quests = questStateManager.Get()) {
        quests->questStateCollection = {};
        quests->LoadGameState();
    }
}

void ResetPrefs::ReloadTutorialStates()
{
    if (auto* tutorials = tutorialStateManager.Get()) {
        // The tutorial load returns early when nothing is stored, so this call is what really
        // forgets the hints after a wipe.
        tutorials->ResetCollection();
        tutorials->LoadGameState();
    }
}

void ResetPrefs::ResetQuests()
{
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    // The keys must go before the reload below, which would otherwise read the old progress
    // straight back into memory.
    store.DeleteKey(QuestStateManager::PrefsKey);
    store.DeleteKey(QuestChapterStateManager::PrefsKey);
    store.Save();
    ReloadQuestStates();
}

void ResetPrefs::ResetCurrencies()
{
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    store.DeleteKey(CurrencyManager::PrefsKey);
    store.Save();
    ReloadCurrencies();
}

void ResetPrefs::ResetBoard()
{
    Engine::PreferenceStore::Current().DeleteKey(Merge::MergeGameState::StoreKey);
    // The board is found through its published instance: it lives in the merge screen, which is
    // hidden while the map shows. A board never opened has nothing in memory to reset.
    if (Merge::MergeGameManager* board = Merge::MergeGameManager::Instance)
        board->ResetProgress();
}

void ResetPrefs::ResetAll()
{
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    // Erases every value in the store, not just the keys named in this class, so anything else
    // kept there is lost too.
    store.DeleteAll();
    store.Save();
    // Wiping the store does not touch what the managers hold in memory. Without these reloads the
    // old states would stay in play and could be written back by a later save.
    ReloadCurrencies();
    ReloadQuestStates();
    ReloadTutorialStates();
    if (auto* decorations = decorationManager.Get())
        decorations->journal.Clear();
    if (Merge::MergeGameManager* board = Merge::MergeGameManager::Instance)
        board->ResetProgress();
}

void ResetPrefs::PlayTestQuest(const std::string& questId)
{
    if (QuestStateManager* quests = questStateManager.Get()) {
        // Puts the quest back to unlocked, not complete and not done, whatever its earlier
        // progress, so the same test quest can be played again and again. These marks replace the
        // quest's real progress.
        quests->MarkUnlocked(questId, true);
        quests->MarkComplete(questId, false);
        quests->MarkDone(questId, false);
    }
    // Runs even without a quest state manager; the quest mode then starts with the quest's state
    // as it was.
    if (auto* modes = gameModeManager.Get())
        modes->SwitchTo("quest", std::make_shared<Modes::Quest::QuestGameModeArgs>(questId));
}

void ResetPrefs::PlayDecorationAnimation(int animation)
{
    Engine::SceneObject* target = GetScene().FindObjectByName(DecorationToAnimate);
    // A missing object and an object without a DecorationAsset both end as null, so either way the
    // key does nothing.
    auto* asset = target ? target->FindComponent<DecorationSystem::Components::DecorationAsset>() : nullptr;
    if (!asset)
        return;
    // Variant 1 is shown before each animation, so the three previews begin from the same look
    // whichever ran last.
    asset->ShowVariant(1);
    // 0 plays the spawn, 1 the destroy and any other number the change animation; the S, D and F
    // keys pass 0, 1 and 2.
    switch (animation) {
    case 0:
        asset->PlaySpawnAnimation({});
        break;
    case 1:
        asset->PlayDestroyAnimation({});
        break;
    default:
        asset->PlayChangeAnimation({});
        break;
    }
}

// The test quest and animation previews take an argument and are not registered, so here they are
// reached through their keys.
void ResetPrefs::Reflect(Engine::TypeBuilder<ResetPrefs>& type)
{
    type.Method("CreditTestCurrencies", &ResetPrefs::CreditTestCurrencies)
        .Method("ResetQuests", &ResetPrefs::ResetQuests)
        .Method("ResetCurrencies", &ResetPrefs::ResetCurrencies)
        .Method("ResetBoard", &ResetPrefs::ResetBoard)
        .Method("ResetAll", &ResetPrefs::ResetAll);
}

} // namespace Modules::Game::Utilities
