#pragma once

namespace Engine {

struct PointerEventData;

// A component that reacts to the primary pointer through the event system. The event system finds
// the topmost raycast target under the pointer and walks up from its object to the first object
// that has a live component implementing this; all of that object's handlers receive the event
// (a text child of a button hands its presses to the button).
//   down   the pointer went down on the object
//   up     the pointer went up after going down on the object (anywhere on the screen)
//   click  the pointer went down and up on the same object
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEventData& data) { (void)data; }
    virtual void OnPointerUp(const PointerEventData& data) { (void)data; }
    virtual void OnPointerClick(const PointerEventData& data) { (void)data; }

protected:
    PointerHandler() = default;
    virtual ~PointerHandler() = default;
    PointerHandler(const PointerHandler&) = default;
    PointerHandler& operator=(const PointerHandler&) = default;
};

} // namespace Engine
