#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "framework/ui/panels/PanelBehaviour.h"

namespace Engine {
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::Currency::Events {
class CurrencyChangeEvent;
}
namespace Modules::Framework::Currency::Managers {
class CurrencyManager;
}

namespace Modules::Game::UI::Panels::Currency {

// Shows one balance and, when it changes while the panel is visible, counts the shown number toward
// the new balance in decimal steps (one step every 0.05 s) rather than jumping. Each time the panel
// is shown it displays the balance at once, so no screen opens on a stale or made-up number. Numbers
// are written with "." between groups of three digits in every language: 1234 shows as 1.234.
class CurrencyPanel : public ::Framework::UI::Panels::PanelBehaviour {
public:
    static constexpr double StepInterval = 0.05;

    int amountDisplayed = 0;
    int amount = 0;
    double timeLastUpdated = 0.0;
    Engine::Ref<Framework::Currency::Managers::CurrencyManager> currencyManager;
    int currencyId = 0;
    Engine::Ref<Engine::Label> textAmount;

    virtual void OnCurrencyChange(const Framework::Currency::Events::CurrencyChangeEvent& change);
    // One display step; unless forced, only once StepInterval has passed since the last one.
    virtual void UpdateAmount(bool forceUpdate);
    // Shows the current balance without counting.
    void ShowBalanceAtOnce();

    static void Reflect(Engine::TypeBuilder<CurrencyPanel>& type);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // The balance of a currency read straight from the manager's collection, for the fixed panels.
    void ReadBalanceEntry(int fixedCurrencyId);

private:
    // Listens to the manager's changes, once.
    void SubscribeToChanges();

    Engine::Subscription changes;
    bool hasSeenLoadedBalances = false; // the balances are read from the save on the scene's first frame
};

} // namespace Modules::Game::UI::Panels::Currency
