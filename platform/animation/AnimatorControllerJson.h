#pragma once

#include <string_view>

#include "platform/animation/AnimatorController.h"

namespace Platform::Animation {

// Animator states in our own JSON form, as a packaged template carries them beside its skeleton:
//   {"states": [{"name", "length", "loop", "speed",
//                "tracks": [{"path", "property": "position" | "scale" | "rotation" | "alpha" | "color",
//                            "keys": [{"time", "values": [up to four numbers]}, ...]}, ...],
//                "events": [{"time" (normalised), "function", "string", "int", "float"}, ...],
//                "transitions": [{"to", "trigger", "exitTime"}, ...]}, ...]}
// The first state is the default one. Throws FormatException for text that is not such data, a state
// without a name or with a length that is not above 0, a repeated state name, or a transition to a
// state that is not there.
AnimatorControllerData ParseAnimatorController(std::string_view json);

}  // namespace Platform::Animation
