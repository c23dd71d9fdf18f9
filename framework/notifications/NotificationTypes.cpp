/*
 * Registers the reminder definition and the two notification components with the engine under
 * fixed names. The login types live in a sibling namespace but are registered here too, so one
 * call covers both namespaces.
 */
#include "framework/notifications/NotificationTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/notifications/LoginNotificationManager.h"
#include "framework/notifications/NotificationManager.h"
#include "framework/notifications/data_objects/LoginNotificationDefinition.h"

namespace Modules::Framework::Notifications {

void RegisterNotificationTypes()
{
    Engine::RegisterAsset<LoginNotifications::DataObjects::LoginNotificationDefinition>("LoginNotificationDefinition");
    Engine::RegisterComponent<NotificationManager>("NotificationManager");
    Engine::RegisterComponent<LoginNotifications::LoginNotificationManager>("LoginNotificationManager");
}

} // namespace Modules::Framework::Notifications
