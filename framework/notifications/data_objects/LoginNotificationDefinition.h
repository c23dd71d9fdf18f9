#pragma once

#include "engine/content/Asset.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::LoginNotifications::DataObjects {

// One reminder, scheduled for the day after each entry into the title screen.
class LoginNotificationDefinition : public Engine::Asset {
public:
    std::string locaKeyTitle;
    std::string locaKeyText;
    std::string icon = "icon_login_reminder";
    // Hours after the start of the next day; 30 is 06:00 of the day after.
    int hoursSinceStartOfDay = 18;

    static void Reflect(Engine::TypeBuilder<LoginNotificationDefinition>& type);
};

} // namespace Modules::Framework::LoginNotifications::DataObjects
