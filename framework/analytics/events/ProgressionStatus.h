#pragma once

#include <span>
#include <string>

namespace Engine {
template <class E>
struct EnumName;
}

namespace Modules::Framework::Analytics::Events {

// What happened to a piece of progress (a quest): started, completed or failed.
enum class ProgressionStatus { Start = 0,
                               Complete = 1,
                               Fail = 2 };

std::span<const Engine::EnumName<ProgressionStatus>> EnumNames(ProgressionStatus);
// "Start", "Complete", "Fail"; another value is written as its number.
std::string GetStatusName(ProgressionStatus status);

} // namespace Modules::Framework::Analytics::Events
