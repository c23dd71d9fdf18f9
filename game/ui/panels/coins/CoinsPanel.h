/*
 * Starts a balance panel from currency 1, read after the base OnStart has found the manager.
 */
#pragma once

#include "game/ui/panels/currency/CurrencyPanel.h"

namespace Modules::Game::UI::Panels::Coins {

// The coins balance (currency 1).
class CoinsPanel : public Currency::CurrencyPanel {
protected:
    void OnStart() override
    {
        CurrencyPanel::OnStart();
        ReadBalanceEntry(1);
    }
};

} // namespace Modules::Game::UI::Panels::Coins
