/*
 * Stateless helpers for rotations, angles, interpolation and colours. FromEuler and ToEuler form a
 * pair that must agree on the order of turns, and the angle functions rest on Repeat for wrapping.
 * Directions pass through Normalized, whose exact zero is the signal for "no direction" that
 * LookRotation tests.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr float SHORTEST_DIRECTION = 0.00001f;
constexpr float GIMBAL_LOCK_SINE = 0.99999f;
constexpr float ANGLE_NOISE = 0.0001f;

/// Rounding noise just below zero must read as 0, not as 359.99999.
float PositiveDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    return std::abs(degrees) < ANGLE_NOISE ? 0 : Repeat(degrees, 360);
}

}  // namespace

Quaternion FromEuler(Vector3 degrees) {
    // The rightmost factor acts first, which gives the order z, x, y.
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // glm indexes columns first, so m[2] is the turned forward axis; its y is minus the sine of
    // the pitch.
    const float sinePitch = -m[2][1];
    // Looking straight up or down, y and z turn about the same line and cannot be told apart. The
    // whole turn is given to y, and z is 0.
    if (std::abs(sinePitch) > GIMBAL_LOCK_SINE) {
        return {sinePitch > 0 ? 90 : 270, PositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {PositiveDegrees(std::asin(sinePitch)), PositiveDegrees(std::atan2(m[2][0], m[2][2])),
            PositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) {
        return {};
    }
    Vector3 x = Normalized(glm::cross(up, z));
    // With `forward` along `up` the cross product vanishes, and RIGHT stands in.
    if (x == Vector3(0)) {
        x = RIGHT;
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length < SHORTEST_DIRECTION ? Vector3(0) : vector / length;
}

float Repeat(float value, float length) {
    // Rounding down wraps negatives too: -30 with length 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land exactly on `length`, which counts as 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, so a stray letter as in "#12G456" is refused.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        return std::nullopt;
    }
    // In "#FFC93C80" the low byte 0x80 is the alpha, 128 / 255, and the shift leaves FFC93C.
    return text.size() == 7 ? Hex(digits) : Hex(digits >> 8, static_cast<float>(digits & 255) / 255);
}

Color Lerp(Color from, Color to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

}  // namespace Engine
