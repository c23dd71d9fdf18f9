/*
 * Turns social-network calls into outbox lines; until Initialize has run, the other calls write
 * nothing.
 */
#include "engine/platform/sdk/OutboxSocialSdk.h"

#include "engine/platform/sdk/OutboxLine.h"

namespace Engine {

void OutboxSocialSdk::Initialize(std::function<void()> onInitialized)
{
    if (!isInitialized) {
        isInitialized = true;
        outbox.Append(Outbox::Dump(Outbox::Line("initialize")));
    }
    // Outside the check above, so a repeated call still runs its callback, though it adds no
    // second line.
    if (onInitialized)
        onInitialized();
}

void OutboxSocialSdk::ActivateApp()
{
    if (isInitialized)
        outbox.Append(Outbox::Dump(Outbox::Line("activate_app")));
}

void OutboxSocialSdk::LogAppEvent(const std::string& eventName, double valueToSum, const Parameters& parameters)
{
    if (!isInitialized)
        return;
    Outbox::Json line = Outbox::Line("app_event");
    line["name"] = eventName;
    line["valueToSum"] = valueToSum;
    // Starts as an object, so an event without parameters is written with {} and not null. A name
    // given twice keeps its last value.
    Outbox::Json values = Outbox::Json::object();
    for (const auto& [name, value] : parameters)
        values[name] = value;
    line["parameters"] = std::move(values);
    outbox.Append(Outbox::Dump(line));
}

} // namespace Engine
