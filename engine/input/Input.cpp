/*
 * Collects device events in a queue and turns them, once a frame, into one shared state that the
 * accessors read. The feeding calls only append; BeginFrame clears the last frame's transitions
 * and hands the queued events to Apply one by one until Apply refuses one, which then stays at the
 * front of the queue. FrameChanges tells Apply what has already changed, so a quick tap spreads
 * over two frames instead of vanishing. Install resets everything and ties BeginFrame to the
 * runtime's Input phase.
 */
#include "engine/input/Input.h"

#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <deque>
#include <vector>

namespace Engine {
namespace {

enum class EventKind {
    MouseDown,
    MouseMove,
    MouseUp,
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    KeyDown,
    KeyUp,
    Wheel,
    ReleaseAll,
};

// Fields that an event kind does not use keep their defaults: Apply reads fingerId only for
// touches, key only for keys and delta only for the wheel.
struct QueuedEvent {
    EventKind kind;
    int64_t fingerId = 0;
    glm::vec2 position{ 0.0f };
    Key key = Key::A;
    float delta = 0.0f;
};

// isDown lasts across frames while the two flags live for one frame; since a key changes at most
// once a frame, they are never both set.
struct KeyState {
    bool isDown = false;
    bool wasPressed = false;
    bool wasReleased = false;
};

struct InputState {
    std::vector<Touch> touches; // in the order the fingers came down
    std::deque<QueuedEvent> queue;
    bool hasMouse = false;
    glm::vec2 mousePosition{ 0.0f };
    bool isMouseDown = false;
    bool wasMousePressed = false;
    bool wasMouseReleased = false;
    float wheelDelta = 0.0f;
    std::array<KeyState, KeyCount> keys{};
};

InputState state;

// A lifted or canceled touch stays in the list for the rest of its frame so that readers can see
// the end; this tells it from a finger still down.
bool IsLive(const Touch& touch) { return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled; }

Touch* FindLiveTouch(int64_t fingerId)
{
    for (Touch& touch : state.touches)
        if (touch.fingerId == fingerId && IsLive(touch))
            return &touch;
    return nullptr;
}

// What already changed state in the frame being built; a second change waits for the next frame.
struct FrameChanges {
    // Holds fingers that came down as well as those lifted or canceled; moves are not recorded, so
    // they never hold up the queue.
    std::vector<int64_t> fingers;
    bool mouse = false;
    std::array<bool, KeyCount> keys{};

    bool HasFinger(int64_t fingerId) const { return std::find(fingers.begin(), fingers.end(), fingerId) != fingers.end(); }
};

int KeyIndex(Key key)
{
    const int index = static_cast<int>(key);
    assert(index >= 0 && index < KeyCount);
    return index;
}

// Steps add up within a frame: going from (10, 10) to (14, 10) and then (20, 10) leaves a
// deltaPosition of (10, 0). Began is kept through a move, so a press is not lost when the finger
// slides in its first frame.
void MoveTouch(Touch& touch, glm::vec2 position)
{
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    if (touch.phase == TouchPhase::Stationary)
        touch.phase = TouchPhase::Moved;
}

// Applies one event to the frame. Returns false, changing nothing, when the event would be a second
// change of something that already changed in this frame.
bool Apply(const QueuedEvent& event, FrameChanges& changes)
{
    switch (event.kind) {
    case EventKind::MouseMove:
        state.hasMouse = true;
        state.mousePosition = event.position;
        return true;
    case EventKind::MouseDown:
    case EventKind::MouseUp: {
        const bool isDown = event.kind == EventKind::MouseDown;
        // Checked before anything is written, since a refused event is applied again next frame. A
        // release that follows a press in this frame waits here, while a repeated down passes.
        if (state.isMouseDown != isDown && changes.mouse)
            return false;
        state.hasMouse = true;
        state.mousePosition = event.position;
        if (state.isMouseDown == isDown)
            return true; // a repeated down or an up without a down: only the position counts
        state.isMouseDown = isDown;
        (isDown ? state.wasMousePressed : state.wasMouseReleased) = true;
        changes.mouse = true;
        return true;
    }
    case EventKind::TouchDown: {
        if (Touch* touch = FindLiveTouch(event.fingerId)) {
            MoveTouch(*touch, event.position); // a finger cannot come down twice
            return true;
        }
        if (changes.HasFinger(event.fingerId))
            return false; // the same finger lifted earlier in this frame
        // With no live touch and no change this frame, the list holds no other entry for this
        // finger. New fingers go to the back, which keeps the primary touch at the front.
        state.touches.push_back({ event.fingerId, TouchPhase::Began, event.position, event.position, glm::vec2(0.0f) });
        changes.fingers.push_back(event.fingerId);
        return true;
    }
    case EventKind::TouchMove:
        if (Touch* touch = FindLiveTouch(event.fingerId))
            MoveTouch(*touch, event.position);
        return true;
    case EventKind::TouchUp:
    case EventKind::TouchCancel: {
        Touch* touch = FindLiveTouch(event.fingerId);
        // An event for an unknown finger is consumed; returning false would leave it at the front
        // and block the queue for good.
        if (!touch)
            return true;
        if (changes.HasFinger(event.fingerId))
            return false;
        // Moving first puts the last step into deltaPosition; the phase it may set is then
        // overwritten. A cancel carries no position, so the touch keeps its last one.
        if (event.kind == EventKind::TouchUp)
            MoveTouch(*touch, event.position);
        touch->phase = event.kind == EventKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        changes.fingers.push_back(event.fingerId);
        return true;
    }
    case EventKind::KeyDown:
    case EventKind::KeyUp: {
        const int index = KeyIndex(event.key);
        const bool isDown = event.kind == EventKind::KeyDown;
        KeyState& key = state.keys[static_cast<size_t>(index)];
        // Tested before changes.keys so that auto-repeat never holds up the queue.
        if (key.isDown == isDown)
            return true; // a repeat, or an up without a down
        if (changes.keys[static_cast<size_t>(index)])
            return false;
        key.isDown = isDown;
        (isDown ? key.wasPressed : key.wasReleased) = true;
        changes.keys[static_cast<size_t>(index)] = true;
        return true;
    }
    case EventKind::Wheel:
        state.wheelDelta += event.delta;
        return true;
    case EventKind::ReleaseAll: {
        // All or nothing, so that a release that has to wait does not leave half the input let go.
        for (const Touch& touch : state.touches)
            if (IsLive(touch) && changes.HasFinger(touch.fingerId))
                return false;
        if (state.isMouseDown && changes.mouse)
            return false;
        for (size_t i = 0; i < state.keys.size(); ++i)
            if (state.keys[i].isDown && changes.keys[i])
                return false;
        for (Touch& touch : state.touches)
            if (IsLive(touch)) {
                touch.phase = TouchPhase::Canceled;
                changes.fingers.push_back(touch.fingerId);
            }
        if (state.isMouseDown) {
            state.isMouseDown = false;
            state.wasMouseReleased = true;
            changes.mouse = true;
        }
        for (size_t i = 0; i < state.keys.size(); ++i)
            if (state.keys[i].isDown) {
                state.keys[i].isDown = false;
                state.keys[i].wasReleased = true;
                changes.keys[i] = true;
            }
        return true;
    }
    }
    return true;
}

void Queue(QueuedEvent event) { state.queue.push_back(event); }

// Once the front touch is erased, the next finger becomes the pointer. BeginFrame has made it
// Stationary by then, so the handover does not count as a new press.
const Touch* FindPrimaryTouch() { return state.touches.empty() ? nullptr : &state.touches.front(); }

} // namespace

int Input::GetTouchCount() { return static_cast<int>(state.touches.size()); }

const Touch& Input::GetTouch(int index)
{
    assert(index >= 0 && index < GetTouchCount());
    return state.touches[static_cast<size_t>(index)];
}

std::span<const Touch> Input::GetTouches() { return state.touches; }

// Unlike FindLiveTouch, this also returns a touch that ended or was canceled this frame; null
// means the finger is not listed at all.
const Touch* Input::FindTouch(int64_t fingerId)
{
    for (const Touch& touch : state.touches)
        if (touch.fingerId == fingerId)
            return &touch;
    return nullptr;
}

// A listed touch hides the mouse even in the frame in which it ends, so a held button does not
// show through until the touch is gone.
bool Input::IsPointerDown()
{
    if (const Touch* touch = FindPrimaryTouch())
        return IsLive(*touch);
    return state.isMouseDown;
}

bool Input::WasPointerPressedThisFrame()
{
    if (const Touch* touch = FindPrimaryTouch())
        return touch->phase == TouchPhase::Began;
    return state.wasMousePressed;
}

bool Input::WasPointerReleasedThisFrame()
{
    if (const Touch* touch = FindPrimaryTouch())
        return !IsLive(*touch);
    return state.wasMouseReleased;
}

glm::vec2 Input::GetPointerPosition()
{
    if (const Touch* touch = FindPrimaryTouch())
        return touch->position;
    return state.mousePosition;
}

bool Input::HasMouse() { return state.hasMouse; }
glm::vec2 Input::GetMousePosition() { return state.mousePosition; }
bool Input::IsMouseButtonDown() { return state.isMouseDown; }
bool Input::WasMouseButtonPressedThisFrame() { return state.wasMousePressed; }
bool Input::WasMouseButtonReleasedThisFrame() { return state.wasMouseReleased; }
float Input::GetWheelDelta() { return state.wheelDelta; }

bool Input::IsKeyDown(Key key) { return state.keys[static_cast<size_t>(KeyIndex(key))].isDown; }
bool Input::WasKeyPressedThisFrame(Key key) { return state.keys[static_cast<size_t>(KeyIndex(key))].wasPressed; }
bool Input::WasKeyReleasedThisFrame(Key key) { return state.keys[static_cast<size_t>(KeyIndex(key))].wasReleased; }

void Input::PointerDown(float x, float y) { Queue({ .kind = EventKind::MouseDown, .position = { x, y } }); }
void Input::PointerMove(float x, float y) { Queue({ .kind = EventKind::MouseMove, .position = { x, y } }); }
void Input::PointerUp(float x, float y) { Queue({ .kind = EventKind::MouseUp, .position = { x, y } }); }

void Input::TouchDown(int64_t fingerId, float x, float y)
{
    Queue({ .kind = EventKind::TouchDown, .fingerId = fingerId, .position = { x, y } });
}

void Input::TouchMove(int64_t fingerId, float x, float y)
{
    Queue({ .kind = EventKind::TouchMove, .fingerId = fingerId, .position = { x, y } });
}

void Input::TouchUp(int64_t fingerId, float x, float y)
{
    Queue({ .kind = EventKind::TouchUp, .fingerId = fingerId, .position = { x, y } });
}

void Input::TouchCancel(int64_t fingerId) { Queue({ .kind = EventKind::TouchCancel, .fingerId = fingerId }); }

void Input::KeyDown(Key key)
{
    // Called for its assert alone, so that a bad key stops at the caller that fed it rather than
    // later in Apply.
    KeyIndex(key);
    Queue({ .kind = EventKind::KeyDown, .key = key });
}

void Input::KeyUp(Key key)
{
    KeyIndex(key);
    Queue({ .kind = EventKind::KeyUp, .key = key });
}

void Input::Wheel(float delta) { Queue({ .kind = EventKind::Wheel, .delta = delta }); }
void Input::ReleaseAll() { Queue({ .kind = EventKind::ReleaseAll }); }

void Input::BeginFrame()
{
    // Ended touches must go before the phases are overwritten below; otherwise they would turn
    // Stationary and come back as fingers held down.
    std::erase_if(state.touches, [](const Touch& touch) { return !IsLive(touch); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }
    state.wasMousePressed = false;
    state.wasMouseReleased = false;
    state.wheelDelta = 0.0f;
    for (KeyState& key : state.keys) {
        key.wasPressed = false;
        key.wasReleased = false;
    }

    // Starts empty, and each refusal in Apply needs a recorded change, so the first waiting event
    // always goes through and the queue cannot stall. Down, up and down again of one key thus take
    // three frames.
    FrameChanges changes;
    while (!state.queue.empty()) {
        if (!Apply(state.queue.front(), changes))
            break;
        state.queue.pop_front();
    }
}

void Input::Reset() { state = InputState{}; }

void Input::Install(Runtime& runtime)
{
    Reset();
    runtime.InstallPhaseHandler(FramePhase::Input, [] { BeginFrame(); });
}

int Input::GetQueuedEventCount() { return static_cast<int>(state.queue.size()); }

} // namespace Engine
