/*
 * Turns raw presses, moves and releases into calls on the handlers of the object tree. Down, Move
 * and Up only queue events; Process ages the touch records, drains the queue and passes events to
 * HandleDown, HandleMove or HandleUp. These raycast for the object on top, update the hover and
 * call the nearest object up the tree that has a fitting handler. Handlers may change the tree, so
 * press, drag and hover targets are kept as weak handles, and the record is looked up again by
 * pointer id after calls to them. The state lives in the frame loop.
 */
#include "platform/engine/PointerInput.h"

#include <algorithm>

#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerSpace.h"

namespace Platform::Engine {
namespace {

// A disabled handler counts as none, so the search in FindHandler goes on to the parent.
template <class Handler>
bool HasHandler(const GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (dynamic_cast<Handler*>(&component) && component.IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// Calls every enabled handler of the object. Handlers may change the tree, so the targets are
// collected first and each is checked again before its call.
template <class Handler, class Call>
void ExecuteOn(GameObject* object, Call call) {
    if (!object) {
        return;
    }
    std::vector<WeakRef<Component>> targets;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        // Disabled handlers are collected too: the enabled state is asked just before each call,
        // so a handler can switch a later one on or off.
        if (dynamic_cast<Handler*>(&component)) {
            targets.emplace_back(&component);
        }
    }
    for (auto& target : targets) {
        Component* component = target.Get();
        if (component && component->IsActiveAndEnabled()) {
            call(*dynamic_cast<Handler*>(component));
        }
    }
}

// Starts with the object itself and stops at the nearest one with an enabled handler, so objects
// above it do not hear of the event. A null start answers null.
template <class Handler>
GameObject* FindHandler(GameObject* object) {
    for (; object; object = object->Parent()) {
        if (HasHandler<Handler>(*object)) {
            return object;
        }
    }
    return nullptr;
}

template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call call) {
    GameObject* target = FindHandler<Handler>(start);
    ExecuteOn<Handler>(target, call);
    return target;
}

// One enabled filter on the object or on any ancestor is enough to refuse the point.
bool PassesFilters(GameObject* object, Vector2 position) {
    for (; object; object = object->Parent()) {
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            Component& component = object->ComponentAt(i);
            auto* filter = dynamic_cast<IRaycastFilter*>(&component);
            if (filter && component.IsActiveAndEnabled() && !filter->IsRaycastLocationValid(position)) {
                return false;
            }
        }
    }
    return true;
}

// The screen point in the world of the object's tree: through the topmost view above it, if any.
Vector2 TreePoint(const GameObject& object, Vector2 screen) {
    const IPointerSpace* space = nullptr;
    for (const GameObject* each = &object; each; each = each->Parent()) {
        for (std::size_t i = 0; i < each->ComponentCount(); ++i) {
            Component& component = each->ComponentAt(i);
            if (auto* found = dynamic_cast<const IPointerSpace*>(&component); found && component.Enabled()) {
                // No break here: a later find, higher in the tree, replaces the one before.
                space = found;
            }
        }
    }
    return space ? space->ToTreePoint(screen) : screen;
}

bool IsRaycastTarget(const GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (component.RaycastTarget() && component.Enabled()) {
            return true;
        }
    }
    return false;
}

detail::PointerRecord* Find(std::vector<detail::PointerRecord>& pointers, int pointerId) {
    for (auto& record : pointers) {
        if (record.pointerId == pointerId) {
            return &record;
        }
    }
    return nullptr;
}

PointerEventData MakeEventData(const detail::PointerRecord& record, Vector2 delta, GameObject* hit) {
    PointerEventData data;
    data.pointerId = record.pointerId;
    data.position = record.touch.position;
    data.delta = delta;
    data.pressPosition = record.pressPosition;
    data.dragging = record.dragging;
    data.eligibleForClick = record.eligibleForClick;
    data.pointerCurrent = hit;
    data.pointerPress = record.press.Get();
    data.pointerDrag = record.drag.Get();
    return data;
}

// Exit to the objects left (deepest first, up to the first one still hovered), enter to the
// objects newly under the pointer (deepest first, up to that same object).
void UpdateHover(detail::PointerRecord& record, GameObject* hit, PointerEventData& data) {
    std::vector<WeakRef<GameObject>> chain;
    for (GameObject* object = hit; object; object = object->Parent()) {
        chain.emplace_back(object);
    }
    auto contains = [](const std::vector<WeakRef<GameObject>>& list, GameObject* object) {
        return std::any_of(list.begin(), list.end(), [&](const auto& each) { return each.Get() == object; });
    };
    // The new chain is stored before handlers run, so the record is not touched after them. Moving
    // from button A to button B in panel P, previous is A, P and chain is B, P: A gets the exit
    // and P ends the first loop, then B gets the enter and P ends the second.
    const std::vector<WeakRef<GameObject>> previous = std::exchange(record.entered, chain);
    for (const auto& left : previous) {
        GameObject* object = left.Get();
        if (!object) {
            continue;
        }
        if (contains(chain, object)) {
            break;
        }
        ExecuteOn<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    for (const auto& entered : chain) {
        GameObject* object = entered.Get();
        if (!object || contains(previous, object)) {
            break;
        }
        ExecuteOn<IPointerEnterHandler>(object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void HandleDown(detail::PointerState& state, int pointerId, Vector2 position) {
    detail::PointerRecord fresh;
    fresh.pointerId = pointerId;
    fresh.touch = {pointerId, position, {}, TouchPhase::Began};
    fresh.pressPosition = position;
    fresh.eligibleForClick = true;
    fresh.changedThisFrame = true;
    state.pointers.push_back(std::move(fresh));

    GameObject* hit = PointerInput::Raycast(position);
    detail::PointerRecord& record = state.pointers.back();
    PointerEventData data = MakeEventData(record, {}, hit);
    UpdateHover(record, hit, data);
    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object with only a click handler still has to be remembered as pressed, or HandleUp would
    // find nothing to click.
    if (!pressed) {
        pressed = FindHandler<IPointerClickHandler>(hit);
    }
    detail::PointerRecord* after = Find(state.pointers, pointerId);
    after->press = pressed;
    // The drag target is fixed at the press and stays the same wherever the pointer goes.
    after->drag = FindHandler<IDragHandler>(hit);
    // Read back from the event data, so a change made to it during the calls above carries over to
    // the release.
    after->eligibleForClick = data.eligibleForClick;
}

void HandleMove(detail::PointerState& state, detail::PointerRecord& record, Vector2 position) {
    const Vector2 delta = position - record.touch.position;
    record.touch.position = position;
    // The touch gathers the movement of the whole frame while the event has that of one move: 10
    // to 14 to 20 gives events of 4 and 6 and a touch delta of 10.
    record.touch.deltaPosition += delta;
    if (record.touch.phase != TouchPhase::Began && !(delta == Vector2::Zero())) {
        record.touch.phase = TouchPhase::Moved;
    }
    const int pointerId = record.pointerId;
    GameObject* hit = PointerInput::Raycast(position);
    PointerEventData data = MakeEventData(record, delta, hit);
    UpdateHover(record, hit, data);

    detail::PointerRecord* current = Find(state.pointers, pointerId);
    GameObject* drag = current->drag.Get();
    if (!drag) {
        return;
    }
    // Measured in a straight line from the press, not along the path. With a threshold of 10 and a
    // press at (0, 0), a move to (6, 0) is not yet a drag and one to (6, 8) is, as its distance is
    // exactly 10.
    if (!current->dragging && Vector2::Distance(current->pressPosition, position) >= state.dragThreshold) {
        ExecuteOn<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        current = Find(state.pointers, pointerId);
        current->dragging = true;
        // The pressed object is told the press ended in a drag, so it takes it for no tap.
        data.dragging = true;
        GameObject* press = current->press.Get();
        // An object that takes both press and drag keeps its press, so a release over it can still
        // click, with data.dragging set to tell it.
        if (press != drag) {
            // The press becomes a drag of another object: the pressed one is released, without a click.
            ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            current = Find(state.pointers, pointerId);
            current->eligibleForClick = false;
            current->press.Reset();
        }
        data = MakeEventData(*current, delta, hit);
    }
    if (current->dragging) {
        ExecuteOn<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void HandleUp(detail::PointerState& state, detail::PointerRecord& record, Vector2 position) {
    const Vector2 delta = position - record.touch.position;
    record.touch.position = position;
    record.touch.deltaPosition += delta;
    record.touch.phase = TouchPhase::Ended;
    record.changedThisFrame = true;
    const int pointerId = record.pointerId;

    GameObject* hit = PointerInput::Raycast(position);
    // Made before the record is cleared below, so the release handlers still see the press, the
    // drag and whether one was under way.
    PointerEventData data = MakeEventData(record, delta, hit);
    GameObject* press = record.press.Get();
    GameObject* drag = record.dragging ? record.drag.Get() : nullptr;
    // Decided before any release handler runs. The nearest click handler under the release has to
    // be on the very object that took the press, so sliding off a button before lifting does not
    // click it.
    const bool click = press && record.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == press;

    ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (click) {
        ExecuteOn<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    ExecuteOn<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });

    detail::PointerRecord* current = Find(state.pointers, pointerId);
    current->press.Reset();
    current->drag.Reset();
    current->dragging = false;
    current->eligibleForClick = false;
    // A touch leaves the screen when it is lifted.
    UpdateHover(*current, nullptr, data);
}

}  // namespace

void detail::PointerState::Process() {
    // Touches lifted in the last run are dropped only now, so they could be read with phase Ended
    // in between.
    std::erase_if(pointers, [](const PointerRecord& record) {
        return record.touch.phase == TouchPhase::Ended || record.touch.phase == TouchPhase::Canceled;
    });
    for (auto& record : pointers) {
        record.changedThisFrame = false;
        record.touch.phase = TouchPhase::Stationary;
        record.touch.deltaPosition = {};
    }
    while (!queue.empty()) {
        const Event event = queue.front();
        const bool isIgnored = std::find(ignored.begin(), ignored.end(), event.pointerId) != ignored.end();
        PointerRecord* record = Find(pointers, event.pointerId);
        // The event stays at the front and holds back those behind it, other pointers' included,
        // which keeps their order. A Down and an Up queued together are spread over two runs, so
        // code that polls touches sees Began before Ended.
        if (!isIgnored && event.kind != Kind::Move && record && record->changedThisFrame) {
            break;  // one press or release per pointer per frame
        }
        queue.pop_front();
        if (isIgnored) {
            if (event.kind == Kind::Up) {
                std::erase(ignored, event.pointerId);
            }
            continue;
        }
        switch (event.kind) {
            case Kind::Down:
                if (record) {
                    break;  // already down
                }
                // A second finger is ignored for its whole touch, even if the first one lifts
                // before it.
                if (!multiTouch && !pointers.empty()) {
                    ignored.push_back(event.pointerId);
                    break;
                }
                HandleDown(*this, event.pointerId, event.position);
                break;
            case Kind::Move:
                // A move without a press has no record and is dropped, so hover is followed only
                // while a pointer is down.
                if (record && record->touch.phase != TouchPhase::Ended) {
                    HandleMove(*this, *record, event.position);
                }
                break;
            case Kind::Up:
                if (record && record->touch.phase != TouchPhase::Ended) {
                    HandleUp(*this, *record, event.position);
                }
                break;
        }
    }
}

detail::PointerState& PointerInput::State() {
    return FrameLoop::Require().Pointers();
}

void PointerInput::Down(int pointerId, Vector2 position) {
    State().queue.push_back({detail::PointerState::Kind::Down, pointerId, position});
}

void PointerInput::Move(int pointerId, Vector2 position) {
    State().queue.push_back({detail::PointerState::Kind::Move, pointerId, position});
}

void PointerInput::Up(int pointerId, Vector2 position) {
    State().queue.push_back({detail::PointerState::Kind::Up, pointerId, position});
}

void PointerInput::SetMultiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}
bool PointerInput::MultiTouchEnabled() {
    return State().multiTouch;
}

void PointerInput::SetDragThreshold(float distance) {
    // Written as a negation so that NaN is refused too.
    if (!(distance >= 0)) {
        throw ArgumentOutOfRangeException("The drag threshold cannot be negative.");
    }
    State().dragThreshold = distance;
}
float PointerInput::DragThreshold() {
    return State().dragThreshold;
}

int PointerInput::TouchCount() {
    return static_cast<int>(State().pointers.size());
}

// Indexes follow the order of the presses and shift when a touch is dropped; pointerId is what
// names a touch across frames.
Touch PointerInput::GetTouch(int index) {
    const auto& pointers = State().pointers;
    if (index < 0 || static_cast<std::size_t>(index) >= pointers.size()) {
        throw ArgumentOutOfRangeException("Touch index " + std::to_string(index) + " is out of range.");
    }
    return pointers[static_cast<std::size_t>(index)].touch;
}

GameObject* PointerInput::Raycast(Vector2 position) {
    const std::vector<GameObject*> order = FrameLoop::Require().DrawOrder();
    // Drawn last means on top, so the search runs backwards.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* object = *it;
        RectTransform* rect = object->GetRectTransform();
        if (!rect || !IsRaycastTarget(*object)) {
            continue;
        }
        const Vector2 point = TreePoint(*object, position);
        // An object refused by a filter lets the search go on to what is drawn beneath it.
        if (rect->ContainsWorldPoint(point) && PassesFilters(object, point)) {
            return object;
        }
    }
    return nullptr;
}

}  // namespace Platform::Engine
