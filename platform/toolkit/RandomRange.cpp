/*
 * Draws random floats and ints from one engine seeded by the system's random device, through a
 * shared instance that a test can replace.
 */
#include "platform/toolkit/RandomRange.h"

#include <atomic>

namespace Platform::Toolkit {

namespace {
std::atomic<RandomRange*> g_override{nullptr};
}

RandomRange::RandomRange() : m_engine(std::random_device{}()) {}

float RandomRange::Range(float min, float max) {
    // Both ends can come out: the draw is a fraction of the generator's whole range.
    const float t = static_cast<float>(static_cast<double>(m_engine() - std::mt19937::min()) /
                                       static_cast<double>(std::mt19937::max() - std::mt19937::min()));
    return min + (max - min) * t;
}

int RandomRange::Range(int min, int max) {
    // max itself is never drawn: 0 and 3 give 0, 1 or 2. An empty or reversed range answers min,
    // since the distribution requires its lower bound not to exceed its upper.
    if (max <= min) {
        return min;
    }
    return std::uniform_int_distribution<int>(min, max - 1)(m_engine);
}

RandomRange& RandomRange::Instance() {
    // Looked up on each call, so a replacement takes effect at once, though references obtained
    // earlier still point to the previous instance.
    if (RandomRange* replacement = g_override.load()) {
        return *replacement;
    }
    static RandomRange real;
    return real;
}

RandomRange* RandomRange::SetInstanceForTesting(RandomRange* instance) {
    return g_override.exchange(instance);
}

}  // namespace Platform::Toolkit
