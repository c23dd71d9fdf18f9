/*
 * Registers the game modes, the main screen and the currency panels under the string names given
 * here, each with the base type it extends. The string is separate from the C++ name, so renaming
 * a class leaves it unchanged.
 */
#include "game/StartTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "game/modes/legal/LegalGameMode.h"
#include "game/modes/login/LoginGameMode.h"
#include "game/modes/main/MainGameMode.h"
#include "game/ui/panels/coins/CoinsPanel.h"
#include "game/ui/panels/dream_points/DreamPointsPanel.h"
#include "game/ui/screens/main/MainScreen.h"

namespace Modules::Game {

void RegisterStartTypes()
{
    using namespace Engine;
    using Framework::GameModes::GameModeBehaviour;
    RegisterComponent<Modes::Legal::LegalGameMode>("LegalGameMode").Base<GameModeBehaviour>();
    RegisterComponent<Modes::Login::LoginGameMode>("LoginGameMode").Base<GameModeBehaviour>();
    RegisterComponent<Modes::Main::MainGameMode>("MainGameMode").Base<GameModeBehaviour>();
    RegisterComponent<UI::Screens::Main::MainScreen>("MainScreen").Base<Framework::UI::Screens::ScreenBehaviour>();
    // CurrencyPanel is registered ahead of the two panels below, which name it as their base in
    // place of PanelBehaviour.
    RegisterComponent<UI::Panels::Currency::CurrencyPanel>("CurrencyPanel").Base<::Framework::UI::Panels::PanelBehaviour>();
    RegisterComponent<UI::Panels::Coins::CoinsPanel>("CoinsPanel").Base<UI::Panels::Currency::CurrencyPanel>();
    RegisterComponent<UI::Panels::DreamPoints::DreamPointsPanel>("DreamPointsPanel")
        .Base<UI::Panels::Currency::CurrencyPanel>();
}

} // namespace Modules::Game
