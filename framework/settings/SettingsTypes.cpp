/*
 * Registers SettingsManager for content under its class name, with the execution order set in the
 * header.
 */
#include "framework/settings/SettingsTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/settings/SettingsManager.h"

namespace Modules::Framework::Settings {

void RegisterSettingsTypes()
{
    Engine::RegisterComponent<SettingsManager>("SettingsManager").Order(SettingsExecutionOrder);
}

} // namespace Modules::Framework::Settings
