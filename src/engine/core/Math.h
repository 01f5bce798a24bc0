#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <compare>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

// Space is left-handed: x right, y up, z away. Angles are in degrees.
namespace engine
{

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat NoRotation{1, 0, 0, 0};

// Turns about z, then x, then y. Positive yaw turns +z toward +x.
Quat FromEuler(Vec3 degrees);
// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
// The rotation that points +z along `forward` and keeps +y up.
Quat LookRotation(Vec3 forward);

// A point on an integer grid.
struct Int3
{
    int x = 0;
    int y = 0;
    int z = 0;

    friend constexpr auto operator<=>(const Int3&, const Int3&) = default;
    friend constexpr Int3 operator+(Int3 a, Int3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Int3 operator-(Int3 a, Int3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Int3 operator*(Int3 a, int n) { return {a.x * n, a.y * n, a.z * n}; }
};

// A colour with straight alpha, each channel from 0 to 1.
struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // "#rgb", "#rrggbb", "#rrggbbaa" or a common English name.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
};

Color Mix(Color from, Color to, float t);

// An axis-aligned rectangle, y up.
struct Rect
{
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace engine

template <>
struct std::hash<engine::Int3>
{
    size_t operator()(const engine::Int3& p) const noexcept
    {
        return (static_cast<size_t>(p.x) * 73856093U) ^ (static_cast<size_t>(p.y) * 19349663U) ^
               (static_cast<size_t>(p.z) * 83492791U);
    }
};
