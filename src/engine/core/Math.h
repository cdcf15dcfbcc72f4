#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

/// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

inline constexpr Vector3 RIGHT{1, 0, 0};
inline constexpr Vector3 UP{0, 1, 0};
inline constexpr Vector3 FORWARD{0, 0, 1};

/// The rotation that turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// The inverse of FromEuler, each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
Quaternion LookRotation(Vector3 forward, Vector3 up = UP);

/// The unit vector along `vector`, or zero when it is too short to have a direction.
Vector3 Normalized(Vector3 vector);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float Clamp01(float value);
/// Where `value` lies between `from` and `to`, clamped to [0, 1].
float InverseLerp(float from, float to, float value);

/// Straight (not premultiplied) sRGB. Templates write it as "#RRGGBB" or "#RRGGBBAA".
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{};
inline constexpr Color TRANSPARENT{0, 0, 0, 0};

Color Lerp(Color from, Color to, float t);

struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = FORWARD;

    Vector3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
