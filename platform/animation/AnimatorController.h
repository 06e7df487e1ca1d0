#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace Platform::Animation {

// What a keyed track moves on the child its path names ("" for the animator's own object).
enum class TrackProperty { Position, Scale, Rotation, Alpha, Color };

// One key: the time in seconds from the state's start and up to four values (x, y, z for
// position and scale, the angle about z for rotation, alpha, or r, g, b, a for colour).
struct Keyframe {
    float time = 0;
    float values[4] = {0, 0, 0, 0};
};

struct AnimationTrack {
    std::string path;
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keys;  // by time
};

// Calls the owner's method of that name with the argument when the state passes its time.
struct StateEvent {
    float normalizedTime = 0;
    std::string function;
    std::string stringArgument;
    int intArgument = 0;
    float floatArgument = 0;
};

// A move to another state: on a trigger, or when the state reaches its exit time (as a
// normalised time), or both (the trigger must be set when the exit time is reached).
struct StateTransition {
    std::string to;
    std::optional<std::string> trigger;
    std::optional<float> exitTime;
};

struct AnimatorStateData {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    float speed = 1;
    std::vector<AnimationTrack> tracks;
    std::vector<StateEvent> events;
    std::vector<StateTransition> transitions;
};

// The states of an animator, its first (default) one first.
struct AnimatorControllerData {
    std::vector<AnimatorStateData> states;

    const AnimatorStateData* Find(std::string_view name) const;
};

// The animator data of the templates, registered by name beside them.
class AnimatorControllers {
public:
    // Throws ArgumentException when the name is taken or the data has no state.
    static void Register(std::string name, AnimatorControllerData data);
    // Null for an unknown name.
    static const AnimatorControllerData* Find(std::string_view name);
    static void UnregisterForTesting(std::string_view name);
};

}  // namespace Platform::Animation
