#pragma once

#include <any>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace Engine {

// What an authored call receives: the argument written in content (if any) and the values the event
// channel was raised with, in order.
struct MethodArgs {
    const nlohmann::ordered_json* authored = nullptr;
    std::vector<std::any> values;
};

} // namespace Engine
