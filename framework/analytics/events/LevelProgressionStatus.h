#pragma once

#include <span>

namespace Engine {
template <class E>
struct EnumName;
}

namespace Modules::Framework::Analytics::Events {

// What happened to a level: started, completed or failed.
enum class LevelProgressionStatus { Start = 0,
                                    Complete = 1,
                                    Fail = 2 };

std::span<const Engine::EnumName<LevelProgressionStatus>> EnumNames(LevelProgressionStatus);

} // namespace Modules::Framework::Analytics::Events
