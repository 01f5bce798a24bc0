/*
 * Keeps the triangles of the sky and of the combined scenery from frame to frame. Update compares
 * what each was built from with the present values and calls BuildScenery or BuildSky where they
 * differ. Those two raise m_meshStamp, while a new view matrix or background raises only
 * m_viewStamp, so a user can tell new triangles from a mere change of view.
 */
#include "engine/render/Backdrop.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace engine
{
namespace
{

// In halves of the screen's height.
constexpr float SmallestStar = 0.004f;
constexpr float LargestStar = 0.022f;

// Bright in the middle, with four rays that fade to nothing.
void AddStar(Triangles& sky, Vec2 center, Vec2 radius, Color color)
{
    constexpr uint32_t RimPoints = 8;
    constexpr float Waist = 0.45f;
    const uint32_t middle = sky.VertexCount();
    sky.vertices.push_back({Vec4(center, 0, 1), Rgba8::From(color)});
    for (uint32_t i = 0; i < RimPoints; ++i)
    {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / RimPoints;
        // Even points lie at the full radius and odd ones at 0.45 of it, which makes four rays
        // from eight points.
        const Vec2 offset = Vec2(std::sin(angle), std::cos(angle)) * radius * (i % 2 == 0 ? 1 : Waist);
        sky.vertices.push_back({Vec4(center + offset, 0, 1), {}});
        // The remainder closes the rim: for i = 7 the last corner is middle + 1 again.
        sky.indices.insert(sky.indices.end(), {middle, middle + 1 + i, middle + 1 + (i + 1) % RimPoints});
    }
}

} // namespace

void Backdrop::Update(const Camera& camera, Vec2 screenSize, Vec3 sun)
{
    const Node& node = camera.GetNode();
    m_eye = camera.IsOrthographic() ? Vec4(-node.Forward(), 0) : Vec4(node.Position(), 1);
    // Without perspective the same facets are seen wherever the camera slides to.
    const Vec4 sceneryEye = camera.IsOrthographic() ? m_eye : Triangles::Everywhere;
    // GatherPieces must stand first. Behind another condition || could skip it, and the scenery
    // would be rebuilt from old pieces.
    if (GatherPieces() || sun != m_sun || sceneryEye != m_sceneryEye)
    {
        m_sun = sun;
        m_sceneryEye = sceneryEye;
        BuildScenery();
    }
    // The screen size counts because the stars are stretched to suit its shape.
    if (camera.GetSky() != m_skyAsset || screenSize != m_screenSize)
    {
        m_skyAsset = camera.GetSky();
        m_screenSize = screenSize;
        BuildSky();
    }
    if (const Mat4 view = camera.WorldToClip(); view != m_worldToClip || camera.Background() != m_background)
    {
        m_worldToClip = view;
        m_background = camera.Background();
        ++m_viewStamp;
    }
}

// Overwrites the list in place and compares entry by entry, so the same pieces in another order
// also count as a change.
bool Backdrop::GatherPieces()
{
    bool changed = false;
    size_t count = 0;
    for (const MeshRenderer* renderer : MeshRenderer::Running())
    {
        if (!renderer->IsCombined() || !renderer->GetModel())
            continue;
        if (count == m_pieces.size())
            m_pieces.emplace_back();
        const Piece piece{renderer->GetModel(), renderer->GetNode().WorldMatrix(), renderer->Tint()};
        changed |= std::exchange(m_pieces[count++], piece) != piece;
    }
    // Catches pieces that fell away at the end: with three last time and two now, the loop alone
    // may see no difference.
    changed |= count != m_pieces.size();
    m_pieces.resize(count);
    return changed;
}

void Backdrop::BuildScenery()
{
    ++m_meshStamp;
    m_solid.Clear();
    m_translucent.Clear();
    // A tint with alpha below 1 moves even the solid mesh into the translucent batch.
    for (const auto& [model, toWorld, tint] : m_pieces)
    {
        (tint.a < 1 ? m_translucent : m_solid).AddMesh(model->solid, toWorld, Mat4(1), tint, m_sun, m_sceneryEye);
        m_translucent.AddMesh(model->translucent, toWorld, Mat4(1), tint, m_sun, Triangles::Everywhere);
    }
}

void Backdrop::BuildSky()
{
    ++m_meshStamp;
    m_sky.Clear();
    if (!m_skyAsset)
        return;

    const std::vector<Color>& colors = m_skyAsset->colors;
    const auto edge = [&](size_t stop, float x) {
        // Spreads the colours evenly from top to bottom: three of them lie at 1, 0 and -1. A
        // single colour gives no quad, so the division by zero is not reached.
        const float y = 1 - 2 * static_cast<float>(stop) / static_cast<float>(colors.size() - 1);
        return Triangles::Vertex{{x, y, 0, 1}, Rgba8::From(colors[stop])};
    };
    for (size_t stop = 1; stop < colors.size(); ++stop)
        m_sky.AddQuad(edge(stop - 1, -1), edge(stop - 1, 1), edge(stop, 1), edge(stop, -1));

    // The default seed gives the same sequence at each rebuild, so the stars keep their places.
    std::mt19937 dice; // NOLINT(cert-msc51-cpp): the same stars every night
    std::uniform_real_distribution<float> unit;
    for (int star = 0; star < m_skyAsset->stars; ++star)
    {
        const Vec2 place{unit(dice), unit(dice)};
        // Most are small, and they pale toward the horizon.
        const float radius = glm::mix(SmallestStar, LargestStar, std::pow(unit(dice), 4.0f));
        const Color color = m_skyAsset->starColor * Color::White().WithAlpha(glm::mix(0.4f, 1.0f, place.y));
        // Clip space is as wide as it is high, so x shrinks by height over width: 0.5 on a screen
        // of 1600 by 800 keeps a star round.
        AddStar(m_sky, place * 2.0f - 1.0f, Vec2(m_screenSize.y / m_screenSize.x, 1) * radius, color);
    }
}

} // namespace engine
