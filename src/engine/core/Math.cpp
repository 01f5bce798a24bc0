/*
 * Converts between Euler angles and quaternions, and parses and blends colours. FromEuler sets the
 * order of the turns, ToEuler solves for the angles of exactly that order, and LookRotation builds
 * on FromEuler, so the order cannot be changed in one alone.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine
{

Quat FromEuler(Vec3 degrees)
{
    const Vec3 angle = glm::radians(degrees);
    // In a quaternion product the rightmost factor turns first.
    return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 m = glm::mat3_cast(rotation);
    // glm indexes matrices by column. For this order of turns, m[2].y is minus the sine of the
    // pitch; rounding may push it just past 1, where asin would give NaN.
    const float sinPitch = std::clamp(-m[2].y, -1.0f, 1.0f);
    // Both arguments of each atan2 carry the cosine of the pitch as a factor, which cancels out
    // unless it is near zero.
    Vec3 angle{std::asin(sinPitch), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, yaw and roll share an axis: call it all yaw.
    if (std::abs(sinPitch) > 0.999999f)
        angle = {angle.x, std::atan2(-m[0].z, m[0].x), 0};
    // Brings negative angles into range: -90 becomes 270, and 0 stays 0.
    return glm::mod(glm::degrees(angle) + 360.0f, 360.0f);
}

Quat LookRotation(Vec3 forward)
{
    // Positive pitch turns +z downward, hence the minus. The length of `forward` does not matter,
    // and a zero vector gives no rotation.
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    return FromEuler(glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), 0)));
}

std::optional<Color> Color::Parse(std::string_view text)
{
    static constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"white", "#fff"},     {"black", "#000"},     {"red", "#f00"},       {"green", "#008000"}, {"blue", "#00f"},
        {"yellow", "#ff0"},    {"cyan", "#0ff"},      {"magenta", "#f0f"},   {"gray", "#808080"},  {"grey", "#808080"},
        {"orange", "#ffa500"}, {"purple", "#800080"}, {"clear", "#00000000"}};
    // A name is swapped for its digits and then parsed like any other text.
    for (const auto& [name, digits] : Names)
        if (text == name)
            text = digits;
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);

    uint32_t bits = 0;
    // Unread characters, as in "#12x", are refused by the end test, and values beyond 32 bits by
    // the error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    // Dividing by the mask makes a full channel exactly 1: "#f80" gives 15/15, 8/15 and 0.
    const auto channel = [bits](int shift, uint32_t mask) {
        return static_cast<float>((bits >> shift) & mask) / static_cast<float>(mask);
    };
    switch (text.size())
    {
    case 3:
        return Color{channel(8, 0xf), channel(4, 0xf), channel(0, 0xf), 1};
    case 6:
        return Color{channel(16, 0xff), channel(8, 0xff), channel(0, 0xff), 1};
    case 8:
        return Color{channel(24, 0xff), channel(16, 0xff), channel(8, 0xff), channel(0, 0xff)};
    default:
        return std::nullopt;
    }
}

// `t` is not clamped, so values outside 0 to 1 extrapolate.
Color Mix(Color from, Color to, float t)
{
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

} // namespace engine
