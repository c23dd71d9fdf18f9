/*
 * Binds the key and the text of one localization entry to the field names locaKey and locaValue.
 */
#include "framework/localization/data_objects/LocalizationItem.h"

#include "engine/reflection/FieldCodec.h"

namespace Modules::Framework::Localization::DataObjects {

void LocalizationItem::Reflect(Engine::TypeBuilder<LocalizationItem>& type)
{
    type.Field("locaKey", &LocalizationItem::locaKey).Field("locaValue", &LocalizationItem::locaValue);
}

} // namespace Modules::Framework::Localization::DataObjects
