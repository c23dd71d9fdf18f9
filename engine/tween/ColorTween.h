#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Engine {

// Tweens a colour of anything that exposes one through a getter and a setter (a sprite's tint, a
// text's colour). The target owns the colour: once it is destroyed the accessors are never called.
class ColorTween : public Tween {
public:
    using Getter = std::function<Color()>;
    using Setter = std::function<void(const Color&)>;

    ColorTween(const Object& target, Getter getter, Setter setter, const Color& end, double duration);

protected:
    void OnBegin() override;
    void Evaluate(double progress) override;

private:
    Getter getter;
    Setter setter;
    Color start;
    Color end;
};

} // namespace Engine
