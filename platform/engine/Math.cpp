/*
 * Does the arithmetic behind the object tree's transforms: vectors, rotations and affine matrices.
 * Angles come in and go out in degrees and are turned into radians just around the trigonometric
 * calls. Rotations share one convention: Euler multiplies y * x * z, EulerAngles takes the same
 * product apart, and TRS lays a quaternion out as matrix columns, so a change in one has to be
 * made in the others. Degenerate input, such as a vector without length or a singular matrix, gets
 * a fixed answer instead of a division by zero.
 */
#include "platform/engine/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>

namespace Platform::Engine {
namespace {

constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / std::numbers::pi_v<float>;
constexpr float EPSILON = 1e-6f;

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

// 0..360, with values a hair below 360 (rounding) folded to 0.
float NormalizeAngle(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below. A tiny
    // negative such as -1e-9 rounds to exactly 360 in the addition, which the last test folds to
    // 0.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) {
        a += 360.0f;
    }
    if (a >= 360.0f - 1e-4f) {
        a = 0;
    }
    return a;
}

}  // namespace

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    t = Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Answers the zero vector for a length of EPSILON or less, so a caller cannot count on a unit
// result.
Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    return length > EPSILON ? *this / length : Zero();
}

Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    t = Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Turns the direction in the plane of the two vectors and blends the length apart from it. From
// (2,0,0) to (0,4,0) at t = 0.5 the angle is 90 degrees and the length 3, so the answer lies 45
// degrees along, at about (2.12, 2.12, 0).
Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Clamp01(t);
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    if (lengthA < EPSILON || lengthB < EPSILON) {
        return Lerp(a, b, t);
    }
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float dot = std::clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    const float angle = std::acos(dot);
    const float length = lengthA + (lengthB - lengthA) * t;
    // With one shared direction there is no plane to turn in: the part of dirB across dirA would
    // be zero or rounding noise.
    if (angle < EPSILON) {
        return Lerp(dirA, dirB, t).Normalized() * length;
    }
    Vector3 perpendicular = (dirB - dirA * dot);
    // The cross product needs a second axis that is not parallel to dirA, hence the test on x:
    // (1,0,0) is crossed with the y axis and gives (0,0,1).
    if (perpendicular.Magnitude() < EPSILON) {
        // Opposite directions: any axis at right angles will do.
        perpendicular = Cross(dirA, std::abs(dirA.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0));
    }
    perpendicular = perpendicular.Normalized();
    const float turned = angle * t;
    return (dirA * std::cos(turned) + perpendicular * std::sin(turned)) * length;
}

// Each factor is built from half its angle, and the rightmost factor acts first.
Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const float hx = xDegrees * DEG_TO_RAD * 0.5f;
    const float hy = yDegrees * DEG_TO_RAD * 0.5f;
    const float hz = zDegrees * DEG_TO_RAD * 0.5f;
    const Quaternion qx(std::sin(hx), 0, 0, std::cos(hx));
    const Quaternion qy(0, std::sin(hy), 0, std::cos(hy));
    const Quaternion qz(0, 0, std::sin(hz), std::cos(hz));
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    const float half = degrees * DEG_TO_RAD * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// The angles may differ from those given to Euler while naming the same rotation, because asin
// keeps x within 90 degrees of level: Euler(120, 0, 0) reads back as about (60, 180, 180), and an
// x of -30 as 330.
Vector3 Quaternion::EulerAngles() const {
    // Rotation matrix entries of R = Ry * Rx * Rz.
    const float m02 = 2 * (x * z + w * y);
    const float m22 = 1 - 2 * (x * x + y * y);
    const float m12 = 2 * (y * z - w * x);
    const float m10 = 2 * (x * y + w * z);
    const float m11 = 1 - 2 * (x * x + z * z);
    const float m00 = 1 - 2 * (y * y + z * z);
    const float m20 = 2 * (x * z - w * y);
    const float sinX = std::clamp(-m12, -1.0f, 1.0f);
    float ax = std::asin(sinX);
    float ay = 0;
    float az = 0;
    // Both pairs of entries carry a factor cos(x), which cancels in atan2 while it is above zero.
    // Within about 0.26 degrees of vertical it is too small for a usable ratio.
    if (std::abs(sinX) < 0.99999f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis; put it all in y.
        ay = std::atan2(-m20, m00);
    }
    return {NormalizeAngle(ax * RAD_TO_DEG), NormalizeAngle(ay * RAD_TO_DEG),
            NormalizeAngle(az * RAD_TO_DEG)};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < EPSILON) {
        return Identity();
    }
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    float dot = Dot(a, b);
    // q and -q are the same rotation, so flipping b picks the shorter way round.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Close rotations make sinAngle nearly zero, and the weights below divide by it. The branch
    // also catches a dot rounded above 1, for which acos has no answer.
    if (dot > 0.9995f) {
        return Lerp(a, b, t);
    }
    const float angle = std::acos(dot);
    const float sinAngle = std::sin(angle);
    const float wa = std::sin((1 - t) * angle) / sinAngle;
    const float wb = std::sin(t * angle) / sinAngle;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb)
        .Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    if (Dot(a, b) < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t)
        .Normalized();
}

// The dot is the cosine of half the angle, hence the factor 2. A dot within EPSILON of 1 answers
// 0, so rotations closer than about 0.16 degrees count as equal.
float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = std::min(std::abs(Dot(a, b)), 1.0f);
    return dot > 1.0f - EPSILON ? 0.0f : std::acos(dot) * 2.0f * RAD_TO_DEG;
}

// a * b turns by b first, then by a. The product is not normalized, so long chains drift from unit
// length.
Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Equals q * v * inverse(q) for a unit quaternion, at the cost of two cross products.
Vector3 Quaternion::operator*(Vector3 v) const {
    const Vector3 u(x, y, z);
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

// The first three columns are the rotated axes, each times its own scale; the bottom row keeps the
// 0, 0, 0, 1 of a default matrix. The rotation has to be of unit length, or it adds a stretch.
Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
    const Quaternion& q = rotation;
    Matrix4x4 r;
    r.At(0, 0) = (1 - 2 * (q.y * q.y + q.z * q.z)) * scale.x;
    r.At(1, 0) = (2 * (q.x * q.y + q.w * q.z)) * scale.x;
    r.At(2, 0) = (2 * (q.x * q.z - q.w * q.y)) * scale.x;
    r.At(0, 1) = (2 * (q.x * q.y - q.w * q.z)) * scale.y;
    r.At(1, 1) = (1 - 2 * (q.x * q.x + q.z * q.z)) * scale.y;
    r.At(2, 1) = (2 * (q.y * q.z + q.w * q.x)) * scale.y;
    r.At(0, 2) = (2 * (q.x * q.z + q.w * q.y)) * scale.z;
    r.At(1, 2) = (2 * (q.y * q.z - q.w * q.x)) * scale.z;
    r.At(2, 2) = (1 - 2 * (q.x * q.x + q.y * q.y)) * scale.z;
    r.At(0, 3) = translation.x;
    r.At(1, 3) = translation.y;
    r.At(2, 3) = translation.z;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += At(row, k) * o.At(k, column);
            }
            r.At(row, column) = sum;
        }
    }
    return r;
}

// Takes p with a fourth component of 1, which brings in the translation; the bottom row is not
// read, so there is no perspective divide.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

// Leaves out the translation column: for offsets, which still take on rotation and scale.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z,
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactor expansion; exact enough for the handful of levels an object tree has.
    const float* a = m;
    // The adjugate, in the same column-major layout as m; divided by the determinant it is the
    // inverse.
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // Singular within the precision of the matrix's own scale. The matrix is affine, so its
    // determinant is that of its 3x3 part: never more than the product of that part's column
    // lengths, with a rounding error of that order times the precision of a float. The translation
    // takes no part in it, however far from the origin the object stands.
    float columnLengths = 1;
    for (int column = 0; column < 3; ++column) {
        const float* c = a + column * 4;
        columnLengths *= std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    }
    Matrix4x4 r;
    // The relative limit keeps small scales invertible: a uniform 0.001 gives a determinant and a
    // column product of about 1e-9 each, a ratio of 1. With a zero scale both sides are 0, so the
    // test has to be <=.
    if (std::abs(det) <= columnLengths * std::numeric_limits<float>::epsilon()) {
        // r starts as the identity, so the zeros have to be written.
        std::fill(std::begin(r.m), std::end(r.m), 0.0f);
        return r;
    }
    for (int i = 0; i < 16; ++i) {
        r.m[i] = inv[i] / det;
    }
    return r;
}

std::ostream& operator<<(std::ostream& out, const Vector2& v) {
    return out << '(' << v.x << ", " << v.y << ')';
}
std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}
std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}

}  // namespace Platform::Engine
