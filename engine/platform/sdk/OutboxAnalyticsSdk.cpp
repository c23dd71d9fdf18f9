/*
 * Turns analytics calls into outbox lines; a repeated Initialize writes nothing, and events before
 * the first one are dropped.
 */
#include "engine/platform/sdk/OutboxAnalyticsSdk.h"

#include "engine/platform/sdk/OutboxLine.h"

namespace Engine {

void OutboxAnalyticsSdk::Initialize()
{
    if (isInitialized)
        return;
    isInitialized = true;
    outbox.Append(Outbox::Dump(Outbox::Line("initialize")));
}

void OutboxAnalyticsSdk::NewProgressionEvent(ProgressionStatus status, const std::string& progression)
{
    if (!isInitialized)
        return;
    Outbox::Json line = Outbox::Line("progression");
    // Written as the enum's number, so Complete becomes 2.
    line["status"] = static_cast<int>(status);
    line["progression"] = progression;
    outbox.Append(Outbox::Dump(line));
}

} // namespace Engine
