#pragma once

#include "game/ui/panels/currency/CurrencyPanel.h"

namespace Modules::Game::UI::Panels::DreamPoints {

// The dream points balance (currency 2).
class DreamPointsPanel : public Currency::CurrencyPanel {
protected:
    void OnStart() override
    {
        CurrencyPanel::OnStart();
        ReadBalanceEntry(2);
    }
};

} // namespace Modules::Game::UI::Panels::DreamPoints
