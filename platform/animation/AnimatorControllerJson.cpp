/*
 * Turns animator JSON into an AnimatorControllerData in one pass over the states, with a second
 * pass that checks where the transitions lead. Small readers fetch one key each: a missing key or
 * a null yields the caller's default, while a value of the wrong type ends the parse through Fail.
 * Track keys and events come out sorted by time, whatever order the text has. An object without
 * states gives an empty result rather than an error, so a caller that needs a state must check.
 */
#include "platform/animation/AnimatorControllerJson.h"

#include <simdjson.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"

namespace Platform::Animation {
namespace {

using simdjson::dom::element;
using simdjson::dom::object;

[[noreturn]] void Fail(const std::string& what) {
    throw FormatException("Malformed animator data: " + what + ".");
}

// The null test runs only after a successful lookup, since value holds nothing usable before that.
bool Has(const object& o, const char* key, element& value) {
    return o[key].get(value) == simdjson::SUCCESS && !value.is_null();
}

// simdjson also converts whole numbers here, so 2 reads the same as 2.0; a number in quotes fails.
std::optional<double> Number(const object& o, const char* key) {
    element value;
    if (!Has(o, key, value))
        return std::nullopt;
    double number = 0;
    if (value.get(number) != simdjson::SUCCESS)
        Fail(std::string(key) + " is no number");
    return number;
}

std::optional<std::string> Text(const object& o, const char* key) {
    element value;
    if (!Has(o, key, value))
        return std::nullopt;
    std::string_view text;
    if (value.get(text) != simdjson::SUCCESS)
        Fail(std::string(key) + " is no string");
    return std::string(text);
}

std::optional<bool> Flag(const object& o, const char* key) {
    element value;
    if (!Has(o, key, value))
        return std::nullopt;
    bool flag = false;
    if (value.get(flag) != simdjson::SUCCESS)
        Fail(std::string(key) + " is no boolean");
    return flag;
}

// The elements are light handles into the parser's document, so the list may be used only while
// the parser in ParseAnimatorController lives.
std::vector<element> List(const object& o, const char* key) {
    element value;
    if (!Has(o, key, value))
        return {};
    simdjson::dom::array array;
    if (value.get(array) != simdjson::SUCCESS)
        Fail(std::string(key) + " is no list");
    return {array.begin(), array.end()};
}

object ObjectOf(element value, const char* what) {
    object o;
    if (value.get(o) != simdjson::SUCCESS)
        Fail(std::string(what) + " is no object");
    return o;
}

TrackProperty PropertyOf(const std::string& name) {
    if (name == "position")
        return TrackProperty::Position;
    if (name == "scale")
        return TrackProperty::Scale;
    if (name == "rotation")
        return TrackProperty::Rotation;
    if (name == "alpha")
        return TrackProperty::Alpha;
    if (name == "color")
        return TrackProperty::Color;
    // A track without a property arrives here as an empty name and is refused too.
    Fail("the track property " + name + " is unknown");
}

AnimationTrack TrackOf(element each) {
    const object t = ObjectOf(each, "a track");
    AnimationTrack track;
    track.path = Text(t, "path").value_or("");
    track.property = PropertyOf(Text(t, "property").value_or(""));
    for (element keyValue : List(t, "keys")) {
        const object k = ObjectOf(keyValue, "a key");
        Keyframe key;
        key.time = static_cast<float>(Number(k, "time").value_or(0));
        const auto values = List(k, "values");
        // Keyframe has room for four floats, so this check must come before the loop that writes
        // them. Fewer are fine: [3, 4] gives 3, 4, 0, 0.
        if (values.size() > 4)
            Fail("a key has more than four values");
        for (std::size_t i = 0; i < values.size(); ++i) {
            double number = 0;
            if (values[i].get(number) != simdjson::SUCCESS)
                Fail("a key value is no number");
            key.values[i] = static_cast<float>(number);
        }
        track.keys.push_back(key);
    }
    // Stable, so two keys at the same time keep the order of the text.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    return track;
}

}  // namespace

AnimatorControllerData ParseAnimatorController(std::string_view json) {
    // Owns the document that the elements below point into; Text copies the strings out, so the
    // result outlives it.
    simdjson::dom::parser parser;
    element root;
    if (parser.parse(json.data(), json.size()).get(root) != simdjson::SUCCESS)
        Fail("not JSON");
    const object top = ObjectOf(root, "the animator data");

    AnimatorControllerData data;
    for (element each : List(top, "states")) {
        const object s = ObjectOf(each, "a state");
        AnimatorStateData state;
        state.name = Text(s, "name").value_or("");
        if (state.name.empty())
            Fail("a state has no name");
        if (data.Find(state.name))
            Fail("the state " + state.name + " is named twice");
        // Narrowed before the check, so a length such as 1e-60, which is above 0 as a double but 0
        // as a float, is refused as well.
        state.length = static_cast<float>(Number(s, "length").value_or(1));
        // The animator divides by the length every frame.
        if (!(state.length > 0))
            Fail("the state " + state.name + " has a length that is not above 0");
        state.loop = Flag(s, "loop").value_or(false);
        state.speed = static_cast<float>(Number(s, "speed").value_or(1));
        for (element track : List(s, "tracks"))
            state.tracks.push_back(TrackOf(track));
        for (element eventValue : List(s, "events")) {
            const object e = ObjectOf(eventValue, "an event");
            StateEvent event;
            event.normalizedTime = static_cast<float>(Number(e, "time").value_or(0));
            event.function = Text(e, "function").value_or("");
            if (event.function.empty())
                Fail("an event of " + state.name + " names no function");
            event.stringArgument = Text(e, "string").value_or("");
            event.intArgument = static_cast<int>(Number(e, "int").value_or(0));
            event.floatArgument = static_cast<float>(Number(e, "float").value_or(0));
            state.events.push_back(std::move(event));
        }
        std::stable_sort(
            state.events.begin(), state.events.end(),
            [](const StateEvent& a, const StateEvent& b) { return a.normalizedTime < b.normalizedTime; });
        for (element transitionValue : List(s, "transitions")) {
            const object t = ObjectOf(transitionValue, "a transition");
            StateTransition transition;
            transition.to = Text(t, "to").value_or("");
            // Kept optional rather than defaulted, so that no trigger differs from an empty one
            // and, below, no exit time differs from an exit time of 0.
            transition.trigger = Text(t, "trigger");
            if (const auto exit = Number(t, "exitTime"))
                transition.exitTime = static_cast<float>(*exit);
            state.transitions.push_back(std::move(transition));
        }
        data.states.push_back(std::move(state));
    }
    // Waits until all states are read, because a transition may lead to a state further down the
    // text. A missing target was read as an empty name, which no state can have, so it fails here.
    for (const auto& state : data.states) {
        for (const auto& transition : state.transitions) {
            if (!data.Find(transition.to))
                Fail("the state " + state.name + " moves to " + transition.to + ", which is not there");
        }
    }
    return data;
}

}  // namespace Platform::Animation
