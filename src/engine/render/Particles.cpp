/*
 * Simulates particles in the node's space and paints them as quads turned to the camera. OnEnable
 * starts the effect over; OnUpdate finds how many are due, lets Emit add them, then moves, ages
 * and removes particles; Paint only reads the result. m_owed carries what is still to be emitted,
 * from burst and rate alike.
 */
#include "engine/render/Particles.h"

#include "engine/core/Time.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SoftDot.h"
#include "engine/scene/Fields.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine
{
namespace
{

constexpr size_t MostParticles = 1000;
// As fractions of a life.
constexpr float FadeIn = 0.1f;
constexpr float FadeOut = 0.4f;

// Its own generator, the same in every run, so that effects disturb no one else's numbers.
struct Dice
{
    std::minstd_rand engine;
};

float Between(float from, float to)
{
    return glm::mix(from, to, std::uniform_real_distribution<float>()(Service<Dice>().engine));
}

} // namespace

void Particles::Describe(Fields& field)
{
    field("sprite", m_sprite);
    field("burst", m_burst);
    field("rate", m_rate);
    field("duration", m_duration);
    field("life", m_life);
    field("speed", m_speed);
    field("direction", m_direction);
    field("spread", m_spread);
    field("radius", m_radius);
    field("gravity", m_gravity);
    field("spin", m_spin);
    field("size", m_size);
    field("color", m_color);
    field("endColor", m_endColor);
    field("additive", m_additive);
}

void Particles::OnEnable()
{
    Roster::OnEnable();
    m_particles.clear();
    m_elapsed = 0;
    m_owed = static_cast<float>(m_burst);
}

void Particles::OnUpdate()
{
    const float seconds = Time::Delta();
    // Asked before the dead are removed, so the frame in which the last particle goes is drawn
    // too.
    if (!m_particles.empty())
        GetNode().RequestRedraw();

    m_elapsed += seconds;
    // A duration of 0 or less emits without end.
    if (m_duration <= 0 || m_elapsed <= m_duration)
        m_owed += m_rate * seconds;
    // The fraction stays owed: a rate of 30 at 60 frames a second adds 0.5 each time, so one
    // particle comes every second frame.
    const float due = std::floor(std::clamp<float>(m_owed, 0, MostParticles));
    m_owed -= due;
    Emit(static_cast<int>(due));

    for (Particle& particle : m_particles)
    {
        particle.age += seconds;
        particle.velocity.y -= m_gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += m_spin * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Emit(int count)
{
    for (; count > 0 && m_particles.size() < MostParticles; --count)
    {
        // In this frame z is the direction and x a random way sideways. Position and velocity
        // share it, so a particle leans away from the side it starts on.
        const Quat aim = LookRotation(m_direction) * FromEuler({0, 0, Between(0, 360)});
        // The root spreads particles evenly over the area; without it they would crowd the middle.
        const float tilt = glm::radians(m_spread) * std::sqrt(Between(0, 1));
        m_particles.push_back({
            .position = aim * Vec3(m_radius * std::sqrt(Between(0, 1)), 0, 0),
            .velocity = aim * Vec3(std::sin(tilt), 0, std::cos(tilt)) * Between(m_speed.x, m_speed.y),
            .angle = m_spin == 0 ? 0 : Between(0, 360),
            .life = Between(m_life.x, m_life.y),
        });
    }
}

void Particles::Paint(QuadBatch& batch, Quat cameraRotation) const
{
    const Sprite& sprite = OrSoftDot(m_sprite);
    const float scale = glm::length(GetNode().WorldMatrix()[0]);
    batch.SetLook(m_additive ? QuadBatch::Look::Additive : QuadBatch::Look::Normal);
    for (const Particle& particle : m_particles)
    {
        // OnUpdate has removed all whose age reached their life, so this stays below 1 and never
        // divides by 0.
        const float t = particle.age / particle.life;
        Mat4 transform = glm::mat4_cast(cameraRotation * glm::angleAxis(glm::radians(particle.angle), Vec3(0, 0, 1)));
        transform[3] = Vec4(GetNode().ToWorld(particle.position), 1);
        Color color = Mix(m_color, m_endColor.value_or(m_color), t);
        // The smallest factor wins: t = 0.05 gives 0.5 while fading in, and t = 0.8 gives 0.2 /
        // 0.4 = 0.5 while fading out.
        color.a *= std::min({t / FadeIn, 1.0f, (1 - t) / FadeOut});
        const Vec2 half(glm::mix(m_size.x, m_size.y, t) * scale / 2);
        batch.SetTransform(transform);
        batch.Add(sprite.texture.get(), {-half, half}, sprite.uv, color);
    }
}

} // namespace engine
