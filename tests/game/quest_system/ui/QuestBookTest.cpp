/*
 * Opens the quest book popup over small stories built in code and checks what it lists, how its
 * progress bar runs and what a click on an offered quest does. Open puts the book's templates in
 * place, starts the story and unlocks the chapter with its quests. The tests then mark quests
 * complete and call ShowBook, whose frames let the popup, its pages and its items come into being,
 * so items and pages can be looked up only after that.
 */
#include "support/StoryFixture.h"

#include "engine/ui/Label.h"
#include "framework/ui/widgets/ProgressBar.h"
#include "framework/ui/widgets/SubmitButton.h"
#include "game/quest_system/ui/popups/quest_book/QuestBookPage.h"
#include "game/quest_system/ui/popups/quest_book/QuestBookPageItem.h"
#include "game/quest_system/ui/popups/quest_book/QuestChapterPage.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

using namespace Testing::Story;
using Modules::Game::QuestSystem::UI::Popups::QuestBook::QuestBookPageItem;
using Modules::Game::QuestSystem::UI::Popups::QuestBook::QuestChapterPage;

// The game's own quest book over a story built in code; the chapter is open.
class QuestBookTest : public StoryFixture {
protected:
    void Open(std::vector<std::shared_ptr<QuestDefinition>> chapterQuests)
    {
        // The book's pages and items, which the book's template names by path.
        for (const char* page : { "QuestChapterPage", "QuestBookPage", "QuestBookPageItem", "QuestBookSeparator" }) {
            // The path is used twice: below the source tree's content directory for reading and as
            // the same relative path in the fixture's content, where the book's template expects
            // it.
            const std::string path = std::string("quest_book/") + page + ".prefab.json";
            std::ifstream file(std::filesystem::path(LB_SOURCE_DIR) / "content" / path);
            std::stringstream copy;
            copy << file.rdbuf();
            WriteContent(path, copy.str());
        }
        Start(MakeStory({ MakeChapter("c", std::move(chapterQuests)) }),
              { "quest_book/QuestBookPopup.prefab.json", "quest/InsufficientDreamPointsPopup.prefab.json" });
        // Every quest is unlocked, the hidden ones too, so a quest missing from the book is
        // missing because it is hidden or complete and not because it is locked.
        chapters->MarkUnlocked("c", true);
        for (const auto& quest : story->chapters.front()->quests)
            quests->MarkUnlocked(quest->questId, true);
    }

    void ShowBook()
    {
        popups->Show("questbook");
        Step(3); // the popup, then its pages, then the items
    }

    std::vector<QuestBookPageItem*> Items() { return GetScene().FindAll<QuestBookPageItem>(); }

    // Walks the scene tree with its own stack, starting at the roots. An object already asked to
    // be destroyed may still hang in the tree, so it is not counted, though its children are still
    // visited.
    int CountNamed(const std::string& name)
    {
        int count = 0;
        std::vector<Engine::SceneObject*> open;
        for (Engine::SceneObject* root : GetScene().GetRoots())
            open.push_back(root);
        while (!open.empty()) {
            Engine::SceneObject* object = open.back();
            open.pop_back();
            count += object->GetName() == name && !object->IsDestroyRequested() ? 1 : 0;
            for (Engine::SceneObject* child : object->GetChildren())
                open.push_back(child);
        }
        return count;
    }

    // The page found is dereferenced without a check, so call this only while a book is shown.
    const Engine::Label* EmptyNote() { return GetScene().FindFirst<Modules::Game::QuestSystem::UI::Popups::QuestBook::QuestBookPage>()->emptyText.Get(); }
};

TEST_F(QuestBookTest, ListsTheFirstThreeStartableQuestsInChapterOrderWithSeparators)
{
    // "a" is complete and "secret" is hidden, which leaves b, c1, d and e. The book takes the
    // first three, so "e" is left out, and three items need two separators between them.
    Open({ MakeQuest("a"), MakeHidden("secret"), MakeQuest("b"), MakeQuest("c1"), MakeQuest("d"), MakeQuest("e") });
    quests->MarkComplete("a", true);
    ShowBook();
    std::vector<std::string> listed;
    for (QuestBookPageItem* item : Items())
        listed.push_back(item->questDefinition->questId);
    EXPECT_THAT(listed, ::testing::ElementsAre("b", "c1", "d"));
    EXPECT_EQ(CountNamed("QuestBookSeparator"), 2);
    EXPECT_FALSE(EmptyNote()->GetSceneObject().IsActiveSelf());
}

TEST_F(QuestBookTest, WithOnlyHiddenOrDoneQuestsOrNoChapterTheBookShowsTheEmptyNote)
{
    Open({ MakeHidden("secret"), MakeQuest("a") });
    quests->MarkComplete("a", true);
    ShowBook();
    EXPECT_TRUE(Items().empty());
    EXPECT_TRUE(EmptyNote()->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(EmptyNote()->GetText(), "questbook_page_empty") << "the key, as the fixture has no texts";
    popups->HideAll();
    // The closed book needs time to leave the scene. The assertion after it matters for the second
    // half: a chapter page left over from the first book would be taken for one of the reopened
    // book.
    StepSeconds(1.5);
    ASSERT_EQ(GetScene().FindFirst<QuestChapterPage>(), nullptr);

    chapters->MarkComplete("c", true); // every unlocked chapter complete: no current chapter
    ShowBook();
    EXPECT_EQ(GetScene().FindFirst<QuestChapterPage>(), nullptr) << "no current chapter: no left page";
    EXPECT_TRUE(EmptyNote()->GetSceneObject().IsActiveSelf());
}

TEST_F(QuestBookTest, TheProgressBarRunsUpForTwoSecondsAndStopsWithinOneHundredthOfTheShare)
{
    struct Case {
        int complete;
        // The bar runs at half the share per second and stops once less than 0.01 remains. For one
        // quest of four, 0.24375 is 39 steps of 0.00625, which is 0.125 per second in steps of
        // 0.05 seconds: after 38 steps 0.0125 remains, after 39 only 0.00625. The label follows
        // the bar, hence "24%" and not "25%".
        float stopsAt;
        const char* label;
    };
    for (const Case& entry : { Case{ 1, 0.24375f, "24%" }, Case{ 4, 1.0f, "100%" }, Case{ 0, 0.0f, "0%" } }) {
        Open({ MakeQuest("q1"), MakeQuest("q2"), MakeQuest("q3"), MakeQuest("q4") });
        for (int i = 1; i <= entry.complete; ++i)
            quests->MarkComplete("q" + std::to_string(i), true);
        ShowBook();
        auto* page = GetScene().FindFirst<QuestChapterPage>();
        ASSERT_NE(page, nullptr);
        StepSeconds(1);
        // With no quest complete the bar has nothing to run up to and stays at zero, so there is
        // no movement to look for.
        if (entry.complete > 0) {
            EXPECT_GT(page->progressBar->progress, 0.0f);
            EXPECT_LT(page->progressBar->progress, entry.stopsAt) << "still running after one second";
        }
        // Together with the second above this is longer than the two seconds of the run, so the
        // bar has come to rest.
        StepSeconds(1.5);
        EXPECT_NEAR(page->progressBar->progress, entry.stopsAt, 1e-4f) << entry.complete;
        EXPECT_EQ(page->progressText->GetText(), entry.label) << entry.complete;
        // The next case opens its own story and book, so this book has to be gone by then, or
        // FindFirst could return the old page.
        popups->HideAll();
        StepSeconds(1.5);
    }
}

TEST_F(QuestBookTest, AQuestIsStartedWhenTheBalanceCoversItsPriceAndOnlyOnce)
{
    // The two prices lie on either side of the balance: 100 can just be paid, 101 is one too many.
    Open({ MakeQuest("exact", {}, QuestType::Normal, QuestUnlockCondition::UnlockAtChapterStart, {}, 100),
           MakeQuest("dearer", {}, QuestType::Normal, QuestUnlockCondition::UnlockAtChapterStart, {}, 101) });
    ShowBook();
    ASSERT_EQ(Items().size(), 2u);
    QuestBookPageItem* exact = Items()[0];
    QuestBookPageItem* dearer = Items()[1];
    EXPECT_EQ(exact->button->textLabel->GetText(), "100");

    dearer->OnClick();
    Step();
    EXPECT_TRUE(popups->IsVisible("insufficient_dreampoints"));
    EXPECT_TRUE(popups->IsVisible("questbook")) << "the book stays open beneath";
    // A refused click is not remembered as a click; only one that starts the quest sets didClick.
    EXPECT_FALSE(dearer->didClick);
    popups->Hide("insufficient_dreampoints");
    StepSeconds(1);

    exact->OnClick();
    EXPECT_TRUE(exact->didClick);
    // The price is paid at the start: a second press must not ask for dream points the quest took.
    currencies->Debit({ 2, 100 });
    // The balance no longer covers 100, so a click that looked at the price again would bring up
    // the popup checked below.
    exact->OnClick();
    Step();
    EXPECT_FALSE(popups->IsVisible("insufficient_dreampoints"));
    StepSeconds(1);
    EXPECT_FALSE(popups->IsVisible("questbook")) << "starting a quest closes the book";
}

} // namespace
