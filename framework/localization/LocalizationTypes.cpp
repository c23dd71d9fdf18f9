/*
 * Registers the localization assets and components with the engine under fixed string names.
 */
#include "framework/localization/LocalizationTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/data_objects/LocalizationCatalogue.h"
#include "framework/localization/data_objects/LocalizationCollection.h"

namespace Modules::Framework::Localization {

void RegisterLocalizationTypes()
{
    Engine::RegisterAsset<DataObjects::LocalizationCatalogue>("LocalizationCatalogue");
    Engine::RegisterAsset<DataObjects::LocalizationCollection>("LocalizationCollection");
    // This is the one type here with an explicit execution order. The others are registered
    // without one, so a change to LocalizationExecutionOrder moves the manager alone.
    Engine::RegisterComponent<LocalizationManager>("LocalizationManager").Order(LocalizationExecutionOrder);
    Engine::RegisterComponent<LocalizationComponent>("LocalizationComponent");
}

} // namespace Modules::Framework::Localization
