#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace Engine {

// Tweens one number: either a property behind a getter and a setter (read when the tween begins), or
// a plain value from a fixed start that is handed to a callback every frame.
class FloatTween : public Tween {
public:
    using Getter = std::function<float()>;
    using Setter = std::function<void(float)>;

    // A property of the target; never touched once the target is destroyed.
    FloatTween(const Object& target, Getter getter, Setter setter, float end, double duration);
    // A value from `from` to `to`; give it a target with SetTarget to tie it to an object.
    FloatTween(float from, float to, double duration, Setter onValue);

    float GetValue() const { return value; }

protected:
    void OnBegin() override;
    void Evaluate(double progress) override;

private:
    Getter getter;
    Setter setter;
    float start;
    float end;
    float value;
};

} // namespace Engine
