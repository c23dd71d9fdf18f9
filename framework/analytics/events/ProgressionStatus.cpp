/*
 * Holds the name tables of the two status enums and turns a progress status into text by searching
 * its table.
 */
#include "framework/analytics/events/ProgressionStatus.h"
#include "framework/analytics/events/LevelProgressionStatus.h"

#include "engine/reflection/FieldCodec.h"

namespace Modules::Framework::Analytics::Events {

// The unnamed parameter only selects the overload by its type; the table is static so the returned
// span stays valid after the call.
std::span<const Engine::EnumName<ProgressionStatus>> EnumNames(ProgressionStatus)
{
    static const Engine::EnumName<ProgressionStatus> names[] = {
        { ProgressionStatus::Start, "Start" },
        { ProgressionStatus::Complete, "Complete" },
        { ProgressionStatus::Fail, "Fail" },
    };
    return names;
}

std::span<const Engine::EnumName<LevelProgressionStatus>> EnumNames(LevelProgressionStatus)
{
    static const Engine::EnumName<LevelProgressionStatus> names[] = {
        { LevelProgressionStatus::Start, "Start" },
        { LevelProgressionStatus::Complete, "Complete" },
        { LevelProgressionStatus::Fail, "Fail" },
    };
    return names;
}

std::string GetStatusName(ProgressionStatus status)
{
    for (const auto& entry : EnumNames(status))
        if (entry.value == status)
            return entry.name;
    // Reached only by a value outside the table: a status cast from 7 gives "7".
    return std::to_string(static_cast<int>(status));
}

} // namespace Modules::Framework::Analytics::Events
