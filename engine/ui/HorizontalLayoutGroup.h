#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// A row of children, the first on the left (see LayoutGroup).
class HorizontalLayoutGroup : public LayoutGroup {
protected:
    bool IsVertical() const override { return false; }
};

} // namespace Engine
