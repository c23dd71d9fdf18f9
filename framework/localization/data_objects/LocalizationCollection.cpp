/*
 * Looks a text key up across the catalogues of one language and binds the collection's two members
 * for reflection.
 */
#include "framework/localization/data_objects/LocalizationCollection.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/localization/data_objects/LocalizationCatalogue.h"

namespace Modules::Framework::Localization::DataObjects {

const LocalizationItem* LocalizationCollection::Find(std::string_view locaKey) const
{
    // An empty slot in the list is skipped and does not end the search.
    for (const auto& catalogue : catalogues)
        if (catalogue)
            if (const LocalizationItem* item = catalogue->Find(locaKey))
                return item;
    // Null means that no catalogue has the key. A non-null result points into a catalogue's own
    // storage, so it must not outlive that catalogue.
    return nullptr;
}

void LocalizationCollection::Reflect(Engine::TypeBuilder<LocalizationCollection>& type)
{
    type.Field("language", &LocalizationCollection::language).Field("catalogues", &LocalizationCollection::catalogues);
}

} // namespace Modules::Framework::Localization::DataObjects
