/*
 * Tests how a currency panel turns balance changes into label text. The fixture sets up a manager
 * with two currencies, AddPanel attaches a panel to one of them, and Watch steps the game while
 * collecting each new text. Credits and debits go to the manager, whose change event reaches the
 * panel, and the panel then counts toward the new balance over several frames. Showing a panel or
 * loading a save sets the text at once, without counting.
 */
#include "support/RuntimeFixture.h"

#include "engine/ui/Label.h"
#include "framework/currency/data_objects/CurrencyDefinitions.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "game/ui/panels/coins/CoinsPanel.h"
#include "game/ui/panels/dream_points/DreamPointsPanel.h"

#include <gmock/gmock.h>

namespace {

using Modules::Framework::Currency::DataObjects::CurrencyDefinition;
using Modules::Framework::Currency::DataObjects::CurrencyDefinitions;
using Modules::Framework::Currency::Managers::CurrencyManager;
using Modules::Game::UI::Panels::Coins::CoinsPanel;
using Modules::Game::UI::Panels::Currency::CurrencyPanel;
using Modules::Game::UI::Panels::DreamPoints::DreamPointsPanel;
using ::testing::ElementsAre;

class CurrencyPanelTest : public Testing::RuntimeFixture {
protected:
    // The store holds no balances yet, so loading leaves the starting amounts from the
    // definitions: 1234 of currency 1 and 20 of currency 2. The expected texts below are built on
    // these two numbers.
    CurrencyPanelTest()
    {
        auto definitions = std::make_shared<CurrencyDefinitions>();
        definitions->Add(CurrencyDefinition{ 1, "Coins", "COIN", "", 1234, 0 });
        definitions->Add(CurrencyDefinition{ 2, "Dream points", "DREAM", "", 20, 0 });
        manager = &GetScene().CreateObject("currency").AddComponent<CurrencyManager>();
        manager->currencyDefinitions = definitions;
        manager->LoadGameState();
    }

    // The currency id and the label are set before activation because the panel writes its balance
    // as soon as it is shown. The id must be 1 or 2, the ones the fixture defines.
    template <class Panel>
    Panel& AddPanel(int currencyId)
    {
        // Built inactive and shown once set up, as a screen's panel is.
        Engine::SceneObject& object = GetScene().CreateObject("panel");
        object.SetActive(false);
        Panel& panel = object.AddComponent<Panel>();
        panel.currencyId = currencyId;
        panel.textAmount = &object.AddComponent<Engine::Label>();
        object.SetActive(true);
        return panel;
    }

    // The distinct texts the label shows over the given seconds, with the game time of each change.
    std::vector<std::string> Watch(const CurrencyPanel& panel, double seconds, std::vector<double>* times = nullptr)
    {
        // The text at the start is not listed, and each later text is compared with the last one
        // only. The label is read once per step, so the recorded times are those of the frame in
        // which a change was seen.
        std::vector<std::string> shown;
        std::string previous = panel.textAmount->GetText();
        const double until = Engine::Time::GameTime() + seconds;
        while (Engine::Time::GameTime() < until) {
            Step();
            const std::string& text = panel.textAmount->GetText();
            if (text != previous) {
                previous = text;
                shown.push_back(text);
                if (times)
                    times->push_back(Engine::Time::GameTime());
            }
        }
        return shown;
    }

    CurrencyManager* manager = nullptr;
};

TEST_F(CurrencyPanelTest, APanelShowsItsBalanceAtOnceEveryTimeItIsShown)
{
    CoinsPanel& panel = AddPanel<CoinsPanel>(1);
    EXPECT_EQ(panel.textAmount->GetText(), "1.234") << "before its first frame is drawn";
    EXPECT_TRUE(Watch(panel, 1.0).empty()) << "nothing to count";
    // A change while the panel is hidden is not counted when it is shown again.
    panel.GetSceneObject().SetActive(false);
    // The 2000 arrive while the panel is inactive. On showing it again the label must read 3.234
    // immediately, and the empty watch proves that no count is still running.
    manager->Credit(1, 2000);
    Step(3);
    panel.GetSceneObject().SetActive(true);
    EXPECT_EQ(panel.textAmount->GetText(), "3.234");
    EXPECT_TRUE(Watch(panel, 1.0).empty());
}

TEST_F(CurrencyPanelTest, APanelShownBeforeTheSaveWasReadShowsTheLoadedBalanceAtOnce)
{
    auto& early = GetScene().CreateObject("early currency").AddComponent<CurrencyManager>();
    early.currencyDefinitions = manager->currencyDefinitions;
    // This manager has its default amounts but has not read the store, which is the state of a
    // game before its save is loaded.
    early.InitDefaults();
    // Removes the fixture's manager, so the panel works with the early one. The pointer in the
    // fixture must not be used in this test after the next step.
    GetScene().Destroy(manager->GetSceneObject());
    Step();
    GetStore().SetString("currency_state", R"({"items": [{"currencyId": 1, "amount": 777}]})");
    CoinsPanel& panel = AddPanel<CoinsPanel>(1);
    EXPECT_EQ(panel.textAmount->GetText(), "1.234");
    early.LoadGameState();
    // One frame is enough to show 777. A count down from 1234 would still be on its way.
    Step();
    EXPECT_EQ(panel.textAmount->GetText(), "777");
}

TEST_F(CurrencyPanelTest, ACreditCountsUpInDecimalStepsToItsDotSeparatedValue)
{
    CoinsPanel& panel = AddPanel<CoinsPanel>(1);
    Step();
    // Brings the balance to zero and lets that count run out, so the upward count starts from a
    // label that reads 0.
    ASSERT_TRUE(manager->Debit(1, 1234));
    Watch(panel, 2.0);
    EXPECT_EQ(panel.textAmount->GetText(), "0");
    manager->Credit(1, 1234);
    // The steps follow the digits of 1234: one of 1000, two of 100, three of 10 and four of 1, ten
    // texts in all. The starting 0 is not among them.
    EXPECT_THAT(Watch(panel, 2.0), ElementsAre("1.000", "1.100", "1.200", "1.210", "1.220", "1.230", "1.231",
                                               "1.232", "1.233", "1.234"));
    EXPECT_EQ(panel.amountDisplayed, 1234);
}

TEST_F(CurrencyPanelTest, StepsAreMoreThanAFiftiethOfASecondApart)
{
    CurrencyPanel& panel = AddPanel<CurrencyPanel>(2);
    Step();
    // A difference of exactly ten is counted in ten steps of one, not in a single step of ten,
    // which gives enough changes to measure the spacing.
    manager->Credit(2, 10);
    std::vector<double> times;
    const std::vector<std::string> shown = Watch(panel, 1.0, &times);
    EXPECT_THAT(shown, ElementsAre("21", "22", "23", "24", "25", "26", "27", "28", "29", "30"));
    // Starts at 1 because each time is compared with the one before it. The gap must be strictly
    // larger than the interval.
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_GT(times[i] - times[i - 1], CurrencyPanel::StepInterval) << i;
}

TEST_F(CurrencyPanelTest, ACreditOrDebitIsCountedTowardTheNewBalance)
{
    DreamPointsPanel& panel = AddPanel<DreamPointsPanel>(2);
    Watch(panel, 1.0);
    EXPECT_EQ(panel.textAmount->GetText(), "20");
    manager->Credit(2, 2500);
    std::vector<std::string> up = Watch(panel, 3.0);
    // Guards the range of four elements taken on the next line. From 20 the count of 2500 begins
    // with two steps of 1000 and goes on with steps of 100.
    ASSERT_GE(up.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(up.begin(), up.begin() + 4), ElementsAre("1.020", "2.020", "2.120", "2.220"));
    EXPECT_EQ(up.back(), "2.520");
    EXPECT_TRUE(manager->Debit(2, 1500));
    std::vector<std::string> down = Watch(panel, 3.0);
    // Counting down uses the same large steps first: 2520 less 1000 is 1520, and the remaining 500
    // lead to 1020.
    EXPECT_EQ(down.front(), "1.520");
    EXPECT_EQ(down.back(), "1.020");
}

TEST_F(CurrencyPanelTest, AChangeOfTheOtherCurrencyLeavesThePanelAlone)
{
    CoinsPanel& panel = AddPanel<CoinsPanel>(1);
    Watch(panel, 2.0);
    manager->Credit(2, 500);
    // The stored amount is checked as well as the label, since a wrong amount could otherwise go
    // unnoticed until the next count.
    EXPECT_EQ(panel.amount, 1234);
    EXPECT_TRUE(Watch(panel, 0.5).empty());
    EXPECT_EQ(panel.textAmount->GetText(), "1.234");
}

TEST_F(CurrencyPanelTest, ThePanelStopsListeningWhenDestroyed)
{
    CoinsPanel& panel = AddPanel<CoinsPanel>(1);
    Step();
    EXPECT_EQ(manager->onChange.RuntimeListenerCount(), 1u);
    // Destruction is complete only after the step, so the listener count is read then. The final
    // credit raises the event once more with the panel gone.
    GetScene().Destroy(panel.GetSceneObject());
    Step();
    EXPECT_EQ(manager->onChange.RuntimeListenerCount(), 0u);
    manager->Credit(1, 5);
}

} // namespace
