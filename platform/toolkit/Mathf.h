#pragma once

namespace Platform::Toolkit {

// Scalar helpers the screens use.
class Mathf {
public:
    // a + (b - a) * t with t clamped to 0..1.
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to 0..1 (0 when a equals b).
    static float InverseLerp(float a, float b, float value);
    static float Clamp01(float value);
};

}  // namespace Platform::Toolkit
