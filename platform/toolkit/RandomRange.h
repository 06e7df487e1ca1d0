#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "platform/core/ScopedInstanceOverride.h"

namespace Platform::Toolkit {

// The random ranges the screens draw: floats with both ends included, integers without the
// upper end (a range whose ends meet, or cross, answers the lower end). The source is a
// generator seeded from the device's entropy; tests install their own.
class RandomRange {
public:
    virtual ~RandomRange() = default;

    // min..max inclusive.
    virtual float Range(float min, float max);
    // min..max - 1.
    virtual int Range(int min, int max);
    // 0..1 inclusive.
    float Value() { return Range(0.0f, 1.0f); }

    static RandomRange& Instance();
    static RandomRange* SetInstanceForTesting(RandomRange* instance);

    // A range of its own from a fixed seed (for reproducible effects and tests).
    explicit RandomRange(std::uint32_t seed) : m_engine(seed) {}
    RandomRange();

private:
    std::mt19937 m_engine;
};

using ScopedRandomOverride = ScopedInstanceOverride<RandomRange>;

}  // namespace Platform::Toolkit
