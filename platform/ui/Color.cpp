/*
 * Blends colours, converts float channels to bytes and prints both colour types.
 */
#include "platform/ui/Color.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace Platform::UI {

namespace {
std::uint8_t ToByte(float channel) {
    // Clamping before the cast keeps the value from wrapping: 1.2 gives 255, and 0.5 gives 127.5,
    // which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Color Color::Lerp(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color32 Color::ToColor32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

std::ostream& operator<<(std::ostream& out, const Color32& c) {
    // Widened to int, since a stream would print a uint8_t as a character.
    return out << "RGBA(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ")";
}

}  // namespace Platform::UI
