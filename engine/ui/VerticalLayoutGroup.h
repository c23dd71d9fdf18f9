#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// A column of children, the first at the top (see LayoutGroup).
class VerticalLayoutGroup : public LayoutGroup {
protected:
    bool IsVertical() const override { return true; }
};

} // namespace Engine
