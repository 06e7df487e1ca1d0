/*
 * Plays one state at a time from a controller's data and writes its tracks to this object and
 * those found below it. SetController or Play enters a state; Advance then moves the normalised
 * time, fires the events crossed, follows at most one transition and applies the tracks, in that
 * order. Handlers run in the middle of this and may change the state, so later steps compare
 * m_state with the state they began with. Normalised time counts passes: 2.25 is a quarter into a
 * loop's third.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace Platform::Animation {

namespace {

void Evaluate(const AnimationTrack& track, float time, float (&out)[4]) {
    const auto& keys = track.keys;
    if (keys.empty())
        return;
    if (time <= keys.front().time) {
        std::copy(std::begin(keys.front().values), std::end(keys.front().values), out);
        return;
    }
    if (time >= keys.back().time) {
        std::copy(std::begin(keys.back().values), std::end(keys.back().values), out);
        return;
    }
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float t = b.time > a.time ? (time - a.time) / (b.time - a.time) : 1;
    for (int i = 0; i < 4; ++i)
        out[i] = a.values[i] + (b.values[i] - a.values[i]) * t;
}

}  // namespace

void Animator::SetController(std::string_view name) {
    const AnimatorControllerData* data = AnimatorControllers::Find(name);
    if (!data) {
        throw KeyNotFoundException("No animator data is registered as " + std::string(name) + ".");
    }
    SetController(data);
}

// The first state in the data is the default. Set triggers are dropped with the old controller,
// and null leaves no state, so Advance returns at once. Only the pointer is kept: the data must
// outlive its use here.
void Animator::SetController(const AnimatorControllerData* data) {
    m_controller = data;
    m_state = nullptr;
    m_triggers.clear();
    if (m_controller && !m_controller->states.empty()) {
        Enter(m_controller->states.front(), 0);
    }
}

void Animator::Awake() {
    // A state entered before Awake, by SetController or Play, is left as it is.
    if (m_controller && !m_state && !m_controller->states.empty()) {
        Enter(m_controller->states.front(), 0);
    }
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (layer != 0) {
        throw ArgumentOutOfRangeException("Only the base layer exists.");
    }
    std::string_view name = state;
    const std::string prefix = std::string(BASE_LAYER) + ".";
    // The name is taken with or without the layer in front, so a fullPath from
    // GetCurrentAnimatorStateInfo can be passed back.
    if (name.starts_with(prefix))
        name.remove_prefix(prefix.size());
    const AnimatorStateData* found = m_controller ? m_controller->Find(name) : nullptr;
    if (!found) {
        throw KeyNotFoundException("The animator has no state " + std::string(state) + ".");
    }
    Enter(*found, normalizedTime);
    // Shows the new pose at once rather than on the next Update; the events wait for that advance.
    ApplyTracks();
}

void Animator::Enter(const AnimatorStateData& state, float normalizedTime) {
    m_state = &state;
    // A looping state may be entered at 2.5, halfway through its third pass; one that does not
    // loop stops at 1.
    m_normalizedTime = state.loop ? normalizedTime : std::min(normalizedTime, 1.0f);
    // Events at the entry time belong to the first pass: fire them on the next advance.
    m_enteredAt = m_normalizedTime;
    m_fireEntry = true;
}

void Animator::SetTrigger(std::string_view name) {
    m_triggers.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto found = m_triggers.find(name); found != m_triggers.end())
        m_triggers.erase(found);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0) {
        throw ArgumentOutOfRangeException("Only the base layer exists.");
    }
    if (!m_state)
        return {};
    return {std::string(BASE_LAYER) + "." + m_state->name, m_state->name, m_normalizedTime, m_state->length,
            m_state->loop};
}

void Animator::RegisterEventHandler(std::string function, EventHandler handler) {
    // One handler per function: a second registration replaces the first.
    m_handlers[std::move(function)] = std::move(handler);
}

std::uint64_t Animator::AddEventObserver(EventHandler observer) {
    static std::uint64_t last = 0;
    m_observers.emplace_back(++last, std::move(observer));
    return last;
}

void Animator::RemoveEventObserver(std::uint64_t id) {
    std::erase_if(m_observers, [id](const auto& each) { return each.first == id; });
}

void Animator::Update() {
    Advance(m_updateMode == UpdateMode::UnscaledTime ? Engine::Time::UnscaledDeltaTime()
                                                     : Engine::Time::DeltaTime());
}

void Animator::Advance(float seconds) {
    if (!m_state)
        return;
    const AnimatorStateData* state = m_state;
    const float previous = m_normalizedTime;
    // Half a second at speed 1 in a state of length 2 adds 0.25. A state without a length cannot
    // be divided by and counts as finished at once.
    if (state->length > 0) {
        m_normalizedTime += seconds * m_speed * state->speed / state->length;
    } else {
        m_normalizedTime = 1;
    }
    if (!state->loop)
        m_normalizedTime = std::min(m_normalizedTime, 1.0f);
    FireEvents(previous, m_normalizedTime);
    // If a handler has moved to another state, that state's transitions wait for the next advance.
    if (m_state == state) {
        FollowTransitions(previous);
    }
    ApplyTracks();
}

// Every event whose time, in any pass between the two normalised times, was crossed: in time
// order, once per pass. An event exactly at the entry time fires with the first advance.
void Animator::FireEvents(float from, float to) {
    const AnimatorStateData* state = m_state;
    if (state->events.empty()) {
        m_fireEntry = false;
        return;
    }
    const bool entry = std::exchange(m_fireEntry, false);
    struct Due {
        float at;
        const StateEvent* event;
    };
    std::vector<Due> due;
    const int firstPass = static_cast<int>(std::floor(from));
    const int lastPass = state->loop ? static_cast<int>(std::floor(to)) : 0;
    // A looping step from 0.8 to 2.1 covers passes 0 to 2. An event at 0.25 falls at 0.25, 1.25
    // and 2.25, so it fires once, for 1.25.
    for (int pass = std::max(firstPass, 0); pass <= lastPass; ++pass) {
        for (const StateEvent& event : state->events) {
            const float at = static_cast<float>(pass) + event.normalizedTime;
            if ((at > from || (entry && at == from)) && at <= to)
                due.push_back({at, &event});
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    const Engine::WeakRef<Animator> self(this);
    for (const Due& each : due) {
        if (!self || m_state != state)
            return;  // a handler destroyed the object or changed the state
        if (const auto handler = m_handlers.find(each.event->function); handler != m_handlers.end()) {
            // Called through a copy, so a handler may replace its own registration while it runs.
            const EventHandler call = handler->second;
            call(*each.event);
        }
        // By index, on copies: an observer may add or remove observers, or a handler destroy the object.
        for (std::size_t i = 0; self && m_state == state && i < m_observers.size(); ++i) {
            const EventHandler observe = m_observers[i].second;
            observe(*each.event);
        }
    }
}

// Transitions are tried in listed order and the first that fits wins. Trigger and exit time must
// both hold when both are given; one with neither is not taken.
bool Animator::FollowTransitions(float) {
    for (const StateTransition& transition : m_state->transitions) {
        if (transition.trigger && !m_triggers.contains(*transition.trigger))
            continue;
        // The time is not wrapped: in a loop at 2.1 an exit time of 0.9 has long been met, so a
        // trigger is followed at once.
        if (transition.exitTime && m_normalizedTime < *transition.exitTime)
            continue;
        if (!transition.trigger && !transition.exitTime)
            continue;
        const AnimatorStateData* target = m_controller->Find(transition.to);
        // Tested before the trigger is reset, so a transition to an unknown state leaves it set
        // for those after it.
        if (!target)
            continue;
        if (transition.trigger)
            ResetTrigger(*transition.trigger);
        // Time past the exit is not carried over: the new state starts at 0.
        Enter(*target, 0);
        return true;
    }
    return false;
}

void Animator::ApplyTracks() {
    if (!m_state || m_state->tracks.empty())
        return;
    // A loop at 2.25 with a length of 2 gives 0.5 s, and at exactly 1 it is back at 0. A state
    // that does not loop holds its end at 1.
    const float fraction = m_state->loop ? m_normalizedTime - std::floor(m_normalizedTime) : m_normalizedTime;
    const float time = fraction * m_state->length;
    for (const AnimationTrack& track : m_state->tracks) {
        Engine::GameObject* target = track.path.empty() ? &GetGameObject() : GetGameObject().Find(track.path);
        if (!target)
            continue;
        float v[4] = {0, 0, 0, 0};
        Evaluate(track, time, v);
        Engine::Transform& transform = target->GetTransform();
        switch (track.property) {
            case TrackProperty::Position:
                transform.SetLocalPosition({v[0], v[1], v[2]});
                break;
            case TrackProperty::Scale:
                transform.SetLocalScale({v[0], v[1], v[2]});
                break;
            case TrackProperty::Rotation:
                transform.SetLocalEulerAngles({0, 0, v[0]});
                break;
            case TrackProperty::Alpha:
                // A canvas group goes before a graphic on the same object. The graphic keeps its
                // red, green and blue.
                if (auto* group = target->GetComponent<UI::CanvasGroup>()) {
                    group->SetAlpha(v[0]);
                } else if (auto* graphic = target->GetComponent<UI::Graphic>()) {
                    UI::Color color = graphic->GetColor();
                    color.a = v[0];
                    graphic->SetColor(color);
                }
                break;
            case TrackProperty::Color:
                if (auto* graphic = target->GetComponent<UI::Graphic>()) {
                    graphic->SetColor({v[0], v[1], v[2], v[3]});
                }
                break;
        }
    }
}

}  // namespace Platform::Animation
