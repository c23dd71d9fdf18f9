/*
 * Registers the legal component with the engine under the name "LegalManager", which ties that
 * name to the class.
 */
#include "framework/legal/LegalTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/legal/managers/LegalManager.h"

namespace Modules::Framework::Legal {

void RegisterLegalTypes() { Engine::RegisterComponent<Managers::LegalManager>("LegalManager"); }

} // namespace Modules::Framework::Legal
