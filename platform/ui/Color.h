#pragma once

#include <cstdint>
#include <iosfwd>

namespace Platform::UI {

struct Color32;

// A colour of four floats, 0..1 for every channel in normal use.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // Channel by channel, t clamped to 0..1.
    static Color Lerp(Color a, Color b, float t);

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;

    // Each channel clamped to 0..1 and rounded to the nearest byte.
    Color32 ToColor32() const;
};

// A colour of four bytes, as vertices carry it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}

    constexpr Color ToColor() const {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }
    constexpr bool operator==(const Color32&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Color& c);
std::ostream& operator<<(std::ostream& out, const Color32& c);

}  // namespace Platform::UI
