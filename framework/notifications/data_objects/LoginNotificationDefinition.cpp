/*
 * Binds the members of a login reminder to fields of the same names.
 */
#include "framework/notifications/data_objects/LoginNotificationDefinition.h"

#include "engine/reflection/FieldCodec.h"

namespace Modules::Framework::LoginNotifications::DataObjects {

void LoginNotificationDefinition::Reflect(Engine::TypeBuilder<LoginNotificationDefinition>& type)
{
    // The title and text are keys, not finished texts. LoginNotificationManager resolves them when
    // it schedules, so a reminder keeps the language of that moment.
    type.Field("locaKeyTitle", &LoginNotificationDefinition::locaKeyTitle)
        .Field("locaKeyText", &LoginNotificationDefinition::locaKeyText)
        .Field("icon", &LoginNotificationDefinition::icon)
        .Field("hoursSinceStartOfDay", &LoginNotificationDefinition::hoursSinceStartOfDay);
}

} // namespace Modules::Framework::LoginNotifications::DataObjects
