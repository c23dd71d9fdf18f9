/*
 * Follows one currency's balance through two numbers: amount is the target and amountDisplayed is
 * what the label shows. Change events move only the target, and the per-frame update then steps
 * the shown number toward it. Showing the panel, or seeing the save become loaded, sets both at
 * once and skips the counting.
 */
#include "game/ui/panels/currency/CurrencyPanel.h"

#include "engine/core/Time.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/utilities/NumberHelper.h"

namespace Modules::Game::UI::Panels::Currency {

using Framework::Currency::Managers::CurrencyManager;
using Framework::Utilities::NumberHelper;

void CurrencyPanel::OnCreate() { currencyManager = GetScene().FindFirst<CurrencyManager>(); }

void CurrencyPanel::SubscribeToChanges()
{
    CurrencyManager* manager = currencyManager.Get();
    // Both OnEnable and OnStart come through here, so an existing connection is kept; a second one
    // would handle each change twice. Without a manager nothing is connected, and a later call
    // tries again.
    if (!manager || changes.IsConnected())
        return;
    // The handler holds a reference rather than a bare pointer, so a change arriving after the
    // panel is gone does nothing.
    Engine::Ref<CurrencyPanel> self(this);
    changes = manager->onChange.Subscribe([self](const Framework::Currency::Events::CurrencyChangeEvent& change) {
        if (CurrencyPanel* panel = self.Get())
            panel->OnCurrencyChange(change);
    });
}

void CurrencyPanel::OnEnable() { ShowBalanceAtOnce(); }

void CurrencyPanel::ShowBalanceAtOnce()
{
    SubscribeToChanges();
    if (const CurrencyManager* manager = currencyManager.Get()) {
        amount = manager->GetAmount(currencyId);
        hasSeenLoadedBalances = manager->IsLoaded();
    }
    amountDisplayed = amount;
    if (Engine::Label* label = textAmount.Get())
        label->SetText(NumberHelper::FormatThousands(amountDisplayed));
    timeLastUpdated = Engine::Time::GameTime();
}

void CurrencyPanel::OnStart()
{
    SubscribeToChanges();
    if (const CurrencyManager* manager = currencyManager.Get())
        amount = manager->GetAmount(currencyId);
    UpdateAmount(true);
}

void CurrencyPanel::OnUpdate()
{
    // Loading the save sets the balances without a change event; a panel shown before that shows
    // the loaded balance at once rather than counting toward it.
    if (const CurrencyManager* manager = currencyManager.Get(); manager && !hasSeenLoadedBalances && manager->IsLoaded()) {
        ShowBalanceAtOnce();
        return;
    }
    UpdateAmount(false);
}

void CurrencyPanel::OnDestroy() { changes.Reset(); }

void CurrencyPanel::OnCurrencyChange(const Framework::Currency::Events::CurrencyChangeEvent& change)
{
    // The event carries the new balance, not a difference, so it replaces the target even in the
    // middle of a count.
    if (change.currencyId == currencyId)
        amount = change.amount;
}

void CurrencyPanel::UpdateAmount(bool forceUpdate)
{
    const double now = Engine::Time::GameTime();
    // The interval must be strictly exceeded: after a step at 10.00, a frame at 10.04 waits and
    // one at 10.06 steps.
    if (!forceUpdate && !(timeLastUpdated + StepInterval < now))
        return;
    if (amountDisplayed != amount || forceUpdate) {
        amountDisplayed = NumberHelper::CountIncremental(amountDisplayed, amount);
        if (Engine::Label* label = textAmount.Get())
            label->SetText(NumberHelper::FormatThousands(amountDisplayed));
    }
    timeLastUpdated = now;
}

void CurrencyPanel::ReadBalanceEntry(int fixedCurrencyId)
{
    const CurrencyManager* manager = currencyManager.Get();
    if (!manager)
        return;
    // A currency without an entry keeps the amount it had. Only the target is set here, so the
    // label follows with later steps.
    if (const auto* entry = manager->currencyQuantityCollection.FindById(fixedCurrencyId))
        amount = entry->amount;
}

void CurrencyPanel::Reflect(Engine::TypeBuilder<CurrencyPanel>& type)
{
    type.Field("currencyId", &CurrencyPanel::currencyId).Field("textAmount", &CurrencyPanel::textAmount);
}

} // namespace Modules::Game::UI::Panels::Currency
