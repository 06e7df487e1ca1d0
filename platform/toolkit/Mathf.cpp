/*
 * Clamps and interpolates floats, with Clamp01 keeping the fraction within 0..1.
 */
#include "platform/toolkit/Mathf.h"

namespace Platform::Toolkit {

float Mathf::Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float Mathf::InverseLerp(float a, float b, float value) {
    // The equality test avoids dividing by zero. Descending ranges work too: a 10, b 0 and value 4
    // give -6 / -10, or 0.6.
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

}  // namespace Platform::Toolkit
