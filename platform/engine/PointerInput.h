#pragma once

#include <deque>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace Platform::Engine {

class FrameLoop;
class GameObject;

namespace detail {
struct PointerState;
}

// What a pointer handler is told. Positions are in the units of the reference screen, which are
// the world units of the UI tree (origin bottom-left).
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // True once the pointer has moved past the drag threshold since it went down: a drag, not a tap.
    bool dragging = false;
    // Whether releasing now still counts as a click on the pressed object.
    bool eligibleForClick = false;
    GameObject* pointerCurrent = nullptr;  // the object hit now, if any
    GameObject* pointerPress = nullptr;    // the object that took the press
    GameObject* pointerDrag = nullptr;     // the object that takes the drag
};

// Handlers: a component implements the ones it wants. An event goes to the nearest object, from
// the hit object up through its parents, that has an enabled handler for it, and to every
// enabled handler of that object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
// A component on the hit object or one of its parents can veto a hit (masks, groups that
// block input): the hit test then goes on to the objects below.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 position) const = 0;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Pointer input: the renderer (or a test) injects presses, moves and releases; they are delivered
// in the input phase of the next frame, in order, at most one press or release per pointer per
// frame (a later one waits a frame, so every press is seen as begun for a whole frame). Hit tests
// go against the RectTransforms of raycast-target components in drawing order, topmost first.
class PointerInput {
public:
    static void Down(int pointerId, Vector2 position);
    static void Move(int pointerId, Vector2 position);
    static void Up(int pointerId, Vector2 position);

    // With multi-touch off only the first pointer down counts; others are ignored until released.
    static void SetMultiTouchEnabled(bool enabled);
    static bool MultiTouchEnabled();
    // How far a pointer moves before a press becomes a drag (default 10 units).
    static void SetDragThreshold(float distance);
    static float DragThreshold();

    // The pointers of this frame, in the order they went down.
    static int TouchCount();
    static Touch GetTouch(int index);

    // The topmost object whose raycast target contains position, or null. It keeps the press
    // whether or not it handles it: the press goes to the handler on it or on its parents, and
    // none below it sees the press. A picture meant to let presses through to what lies under it
    // is no raycast target.
    static GameObject* Raycast(Vector2 position);

private:
    friend struct detail::PointerState;
    static detail::PointerState& State();
};

namespace detail {

struct PointerRecord {
    int pointerId = 0;
    Touch touch;
    Vector2 pressPosition;
    bool dragging = false;
    bool eligibleForClick = false;
    bool changedThisFrame = false;
    WeakRef<GameObject> press;
    WeakRef<GameObject> drag;
    std::vector<WeakRef<GameObject>> entered;  // the hovered object and its parents
};

struct PointerState {
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind kind;
        int pointerId;
        Vector2 position;
    };

    std::deque<Event> queue;
    std::vector<PointerRecord> pointers;  // in the order they went down; ended ones leave a frame later
    std::vector<int> ignored;             // pointers dropped while multi-touch is off
    bool multiTouch = true;
    float dragThreshold = 10;

    // Delivers the queued events (the frame loop's input phase).
    void Process();
};

}  // namespace detail

}  // namespace Platform::Engine
