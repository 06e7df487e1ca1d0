#pragma once

#include <cstdint>

namespace VRDA::DevTools::SampleServer {

struct Call;

// The intruders of the challenger events, as other features set them off.
class Intruders {
public:
    // A training run's third target brings the intruder of a running challenger event: one is drawn
    // when the player faces none. Answers that event, 0 when no challenger event runs.
    static std::int32_t OnTrainingTurn(Call& call);
};

}  // namespace VRDA::DevTools::SampleServer
