/*
 * Checks the reading of animator controllers from JSON: one full document is compared field by
 * field, including order and defaults, and a list of bad documents must each be refused with a
 * format error.
 */
#include "platform/animation/AnimatorControllerJson.h"

#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"

namespace Platform::Animation {
namespace {

// The keys and events are written latest first on purpose, so the checks by index below pass only
// if the parser sorts them.
TEST(AnimatorControllerJson, ReadsStatesWithTheirTracksEventsAndTransitions) {
    const auto data = ParseAnimatorController(R"({"states": [
      {"name": "in", "length": 0.5, "speed": 2,
       "tracks": [{"path": "Panel", "property": "alpha", "keys": [{"time": 0.5, "values": [1]},
                                                                  {"time": 0, "values": [0]}]}],
       "events": [{"time": 1, "function": "OnFinish", "string": "in"}, {"time": 0.5, "function": "OnHalf", "int": 3}],
       "transitions": [{"to": "idle", "exitTime": 1}, {"to": "out", "trigger": "out"}]},
      {"name": "idle", "loop": true},
      {"name": "out", "length": 0.25,
       "tracks": [{"property": "color", "keys": [{"time": 0, "values": [1, 1, 1, 1]}]}]}]})");
    // The size checks are fatal because the lines after them index into the vectors.
    ASSERT_EQ(data.states.size(), 3u);
    const AnimatorStateData& in = data.states[0];
    EXPECT_EQ(in.name, "in");
    EXPECT_FLOAT_EQ(in.length, 0.5f);
    EXPECT_FLOAT_EQ(in.speed, 2);
    EXPECT_FALSE(in.loop);
    ASSERT_EQ(in.tracks.size(), 1u);
    EXPECT_EQ(in.tracks[0].path, "Panel");
    EXPECT_EQ(in.tracks[0].property, TrackProperty::Alpha);
    ASSERT_EQ(in.tracks[0].keys.size(), 2u);
    EXPECT_FLOAT_EQ(in.tracks[0].keys[0].time, 0);  // keys and events come back in time order
    // This is the key written first in the text, at 0.5, now moved behind the one at 0.
    EXPECT_FLOAT_EQ(in.tracks[0].keys[1].values[0], 1);
    ASSERT_EQ(in.events.size(), 2u);
    EXPECT_EQ(in.events[0].function, "OnHalf");
    EXPECT_EQ(in.events[0].intArgument, 3);
    EXPECT_EQ(in.events[1].stringArgument, "in");
    ASSERT_EQ(in.transitions.size(), 2u);
    // The exit time is an optional, and an empty one compares unequal to any number, so this also
    // proves that it is set.
    EXPECT_EQ(in.transitions[0].exitTime, 1.0f);
    EXPECT_FALSE(in.transitions[0].trigger.has_value());
    // The transitions stay in the order of the text, the exit time before the trigger.
    EXPECT_EQ(in.transitions[1].trigger, "out");
    EXPECT_TRUE(data.Find("idle")->loop);
    // The text gives "idle" no length, so this is the default of 1.
    EXPECT_FLOAT_EQ(data.Find("idle")->length, 1);
    EXPECT_EQ(data.Find("out")->tracks[0].property, TrackProperty::Color);
    // A track without a path is accepted and keeps an empty one.
    EXPECT_EQ(data.Find("out")->tracks[0].path, "");
}

// Covers text that is no JSON, a wrong top level, missing or repeated names, lengths that are not
// positive, a wrong value type, a transition to a state that does not exist, an unknown property,
// a key with five values and an event without a function. All must give the same exception type,
// so a caller needs to catch only one.
TEST(AnimatorControllerJson, RefusesDataTheAnimatorCouldNotPlay) {
    for (
        const char* json : {
            "not json",
            "[]",
            R"({"states": [{"length": 1}]})",
            R"({"states": [{"name": "a"}, {"name": "a"}]})",
            R"({"states": [{"name": "a", "length": 0}]})",
            R"({"states": [{"name": "a", "length": -1}]})",
            R"({"states": [{"name": "a", "loop": "yes"}]})",
            R"({"states": [{"name": "a", "transitions": [{"to": "b"}]}]})",
            R"({"states": [{"name": "a", "tracks": [{"property": "size"}]}]})",
            R"({"states": [{"name": "a", "tracks": [{"property": "color", "keys": [{"values": [1, 2, 3, 4, 5]}]}]}]})",
            R"({"states": [{"name": "a", "events": [{"time": 0.5}]}]})",
        }) {
        // The text is streamed so that a failure shows which entry was accepted.
        EXPECT_THROW(ParseAnimatorController(json), FormatException) << json;
    }
}

}  // namespace
}  // namespace Platform::Animation
