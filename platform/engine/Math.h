#pragma once

#include <cmath>
#include <iosfwd>

namespace Platform::Engine {

// Single-precision vectors, rotations and rectangles of the object tree. Angles are in degrees,
// as the screens state them.

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // Linear interpolation with t clamped to 0..1.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector2&) const = default;
    // Component-wise product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const;
    constexpr Vector2 XY() const { return {x, y}; }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b);
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // Linear interpolation with t clamped to 0..1.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // Spherical interpolation with t clamped to 0..1: the direction turns at a steady angle
    // while the length goes linearly; with a zero vector at either end it is Lerp.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;
};

// A unit quaternion. Euler angles are applied about z, then x, then y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Each angle in 0..360.
    Vector3 EulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    // Interpolations with t clamped to 0..1, always along the shorter arc.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    constexpr bool operator==(const Quaternion&) const = default;
};

// A 4x4 matrix, column-major (m[column * 4 + row]), for affine transforms of points.
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 Identity() { return {}; }
    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // The general inverse; a singular matrix (a zero scale) answers the zero matrix.
    Matrix4x4 Inverse() const;
};

// An axis-aligned rectangle: position of its minimum corner, and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // Inclusive of the minimum edges, exclusive of the maximum ones.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Vector2& v);
std::ostream& operator<<(std::ostream& out, const Vector3& v);
std::ostream& operator<<(std::ostream& out, const Quaternion& q);
std::ostream& operator<<(std::ostream& out, const Rect& r);

}  // namespace Platform::Engine
