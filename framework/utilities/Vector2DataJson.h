#pragma once

// The stored form of a 2D point; included only where records holding one are read or written.

#include "engine/json/Records.h"
#include "framework/utilities/Vector2Data.h"

namespace Modules::Framework::Utilities {

LB_RECORD_NON_INTRUSIVE(Vector2Data, x, y)

} // namespace Modules::Framework::Utilities
