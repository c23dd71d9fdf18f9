/*
 * Checks that showing a tab calls Show on each page with a matching id and Hide on the others, in
 * list order. The pages are a test subclass that logs each call and then passes it to the base
 * class, so both the calls and the resulting active state can be checked.
 */
#include "support/RuntimeFixture.h"

#include "engine/scene/Scene.h"
#include "framework/ui/widgets/TabView.h"
#include "framework/ui/widgets/TabViewContent.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Modules::Framework::UI::Widgets::TabView::TabView;
using Modules::Framework::UI::Widgets::TabView::TabViewContent;

// The scene creates the pages without arguments, so they reach the log through this pointer; the
// fixture sets it for its own lifetime and clears it afterwards.
std::vector<std::string>* journal = nullptr;

// A page that notes the calls it gets, in order.
class NotingContent : public TabViewContent {
public:
    void Show() override
    {
        journal->push_back("show " + tabId);
        TabViewContent::Show();
    }
    void Hide() override
    {
        journal->push_back("hide " + tabId);
        TabViewContent::Hide();
    }
};

class TabViewTest : public Testing::RuntimeFixture {
protected:
    TabViewTest()
    {
        journal = &calls;
        tabs = &GetScene().CreateObject("tabs").AddComponent<TabView>();
        // The id "common" is used twice, as several pages may belong to one tab and all of them
        // have to be shown together.
        for (const char* id : { "common", "languages", "common" }) {
            auto& page = GetScene().CreateObject(std::string(id) + " page").AddComponent<NotingContent>();
            page.tabId = id;
            tabs->tabViewContents.emplace_back(&page);
            pages.push_back(&page);
        }
    }
    ~TabViewTest() override { journal = nullptr; }

    TabView* tabs = nullptr;
    std::vector<NotingContent*> pages;
    std::vector<std::string> calls;
};

TEST_F(TabViewTest, ShowsTheMatchingContentsAndHidesTheOthersInListOrder)
{
    tabs->ShowTab("languages");
    // Shows and hides are mixed, following the list; the view does not hide everything first and
    // then show the match.
    EXPECT_THAT(calls, testing::ElementsAre("hide common", "show languages", "hide common"));
    EXPECT_FALSE(pages[0]->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(pages[1]->GetSceneObject().IsActiveSelf());

    calls.clear();
    tabs->ShowTab("common");
    EXPECT_THAT(calls, testing::ElementsAre("show common", "hide languages", "show common"));
    EXPECT_TRUE(pages[0]->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(pages[2]->GetSceneObject().IsActiveSelf());
}

TEST_F(TabViewTest, AnUnknownIdHidesEverything)
{
    // The ids differ only in the capital letter, and that is enough for no page to match.
    tabs->ShowTab("Common"); // ids compare exactly
    for (const NotingContent* page : pages)
        EXPECT_FALSE(page->GetSceneObject().IsActiveSelf());
}

TEST_F(TabViewTest, DestroyedContentsAreSkipped)
{
    // The view's list still has the entry for this page, so ShowTab has to notice that its content
    // is gone.
    GetScene().Destroy(pages[1]->GetSceneObject());
    Step();
    tabs->ShowTab("languages");
    EXPECT_THAT(calls, testing::ElementsAre("hide common", "hide common"));
}

} // namespace
