#pragma once

#include "engine/render/DrawItem.h"

#include <optional>
#include <vector>

namespace Engine {

class DrawList;

// Anything that puts items into the frame: sprite renderers, UI canvases, debug overlays. A drawable
// is listed while registered (components register in OnEnable and unregister in OnDisable); the
// renderer asks every listed drawable once per frame, in registration order, which is also the
// order of items that sort equal.
class Drawable {
public:
    virtual void CollectDraws(DrawList& list) = 0;
    // The one space all its items go to, when that is known before collecting (sprites are in the
    // world, an overlay canvas on the overlay); none when it may use either. The renderer leaves
    // out the world's drawables behind a screen that hides the world anyway, without asking them.
    virtual std::optional<DrawSpace> GetOnlyDrawSpace() const { return std::nullopt; }

    static const std::vector<Drawable*>& GetRegistered();

protected:
    Drawable() = default;
    virtual ~Drawable();
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;

    // Safe to call twice; the destructor unregisters as well.
    void RegisterDrawable();
    void UnregisterDrawable();
    bool IsDrawableRegistered() const { return isRegistered; }

private:
    bool isRegistered = false;
};

} // namespace Engine
