/*
 * Collects a frame's geometry into batches: models, lines, sprites, particles and canvases. Build
 * takes the main camera and, if there is one, has BuildScene refresh the backdrop first, because
 * the later steps read its eye and clip matrix. AddModels also marks the grid cells that solid
 * models cover, and AddPatches turns those into quads. Lines join the translucent batch after the
 * models, and the canvases are painted last.
 */
#include "engine/render/FrameBuilder.h"

#include "engine/core/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/Input.h"
#include "engine/render/Line.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace engine
{
namespace
{

// It goes round with the camera, so that both ends of a board are lit alike.
Vec3 TowardSun(const Camera& camera)
{
    // For an unturned camera right is +x and the cross product +z, so the light comes from above,
    // from the left and from the viewer's side, near (-0.45, 0.8, -0.4). Only the camera's right
    // counts, so tilting it up or down changes nothing.
    constexpr Vec3 Up{0, 1, 0};
    const Vec3 right = camera.GetNode().Rotation() * Vec3(1, 0, 0);
    return glm::normalize(Up * 0.8f - right * 0.45f - glm::cross(right, Up) * 0.4f);
}

void ResetBrush(QuadBatch& batch)
{
    batch.SetTransform(Mat4(1));
    batch.SetClip(std::nullopt);
    batch.SetLook(QuadBatch::Look::Normal);
}

} // namespace

void FrameBuilder::Build()
{
    const Vec2 screenSize = Service<Input>().ScreenSize();
    const Camera* camera = Camera::Main().Get();
    m_hasScene = camera != nullptr;
    // Without a camera the scene's batches keep their former content, and m_hasScene is what tells
    // that it is not current.
    if (camera)
        BuildScene(*camera, screenSize);
    AddCanvases(camera, screenSize);
}

void FrameBuilder::BuildScene(const Camera& camera, Vec2 screenSize)
{
    const Vec3 sun = TowardSun(camera);
    m_backdrop.Update(camera, screenSize, sun);
    AddModels(camera, sun, screenSize);
    // Must follow AddModels, which fills the cover. The lines must follow it too, since it clears
    // the translucent batch they are added to.
    AddPatches();
    for (const Line* line : Line::Running())
        AddLine(*line, camera.GetNode().Forward());

    const Quat rotation = camera.GetNode().Rotation();
    m_sprites.Clear();
    m_sprites.SetView(m_backdrop.WorldToClip());
    for (const SpriteRenderer* sprite : SpriteRenderer::Running())
        sprite->Paint(m_sprites, rotation);
    for (const Particles* particles : Particles::Running())
        particles->Paint(m_sprites, rotation);
}

void FrameBuilder::AddModels(const Camera& camera, Vec3 sun, Vec2 screenSize)
{
    m_solid.Clear();
    m_translucent.Clear();
    m_solidCover.Clear();
    m_deferred.clear();
    const Vec3 forward = camera.GetNode().Forward();
    const Vec4 eye = m_backdrop.Eye();
    const auto add = [&](Triangles& batch, const Mesh& mesh, const MeshRenderer& renderer, Vec4 seenFrom) {
        if (!mesh.vertices.empty())
            batch.AddMesh(mesh, renderer.GetNode().WorldMatrix(), m_backdrop.WorldToClip(), renderer.Tint(), sun,
                          seenFrom);
    };

    for (const MeshRenderer* renderer : MeshRenderer::Running())
    {
        const Model* model = renderer->GetModel().get();
        // Combined models are in the backdrop already, and a tint with no alpha shows nothing.
        if (!model || renderer->IsCombined() || renderer->Tint().a <= 0)
            continue;
        const bool faded = renderer->Tint().a < 1;
        // A model may take part twice, with its solid mesh now and its translucent one after the
        // sort. Depth along the view is negated, so nodes at 10 and 3 get -10 and -3. The list's
        // size at this moment numbers the entries in order of arrival.
        if (faded || !model->translucent.vertices.empty())
            m_deferred.push_back(
                {renderer->Order(), -glm::dot(forward, renderer->GetNode().Position()), m_deferred.size(), renderer});
        if (faded || model->solid.vertices.empty())
            continue;

        // Marks where this model's vertices begin, so that the bounds cover it alone and not those
        // added before.
        const size_t first = m_solid.vertices.size();
        add(m_solid, model->solid, *renderer, eye);
        const Rect bounds = ScreenGrid::Bounds<Triangles::Vertex>(std::span(m_solid.vertices).subspan(first));
        // Clip space is 2 wide, so this is one pixel: 0.0025 across 800. The cover grows by it on
        // every side.
        const Vec2 pixel = 2.0f / screenSize;
        if (ScreenGrid::IsOnScreen(bounds))
            m_solidCover.Fill({bounds.min - pixel, bounds.max + pixel}, 1);
    }

    std::sort(m_deferred.begin(), m_deferred.end());
    for (const Deferred& deferred : m_deferred)
    {
        const MeshRenderer& renderer = *deferred.renderer;
        // Other models had their solid mesh added above. A faded one gets it here, before its own
        // translucent mesh.
        if (renderer.Tint().a < 1)
            add(m_translucent, renderer.GetModel()->solid, renderer, eye);
        add(m_translucent, renderer.GetModel()->translucent, renderer, Triangles::Everywhere);
    }
}

void FrameBuilder::AddLine(const Line& line, Vec3 viewDirection)
{
    // Across the ribbon: where each of its threads lies, in widths, and how opaque it is.
    constexpr Vec2 Threads[] = {{-0.65f, 0}, {-0.35f, 1}, {0.35f, 1}, {0.65f, 0}};
    const std::vector<Vec3>& points = line.Points();
    const auto vertex = [&](size_t point, Vec2 thread) {
        const size_t last = points.size() - 1;
        // The direction at a point runs from its predecessor to its successor, so joints are
        // shared without gaps. At the ends the point itself stands in for the missing neighbour.
        const Vec3 along = points[std::min(point + 1, last)] - points[point > 0 ? point - 1 : 0];
        const Vec3 across = glm::cross(along, viewDirection);
        // Where the line runs straight along the view, or its points coincide, there is no
        // sideways direction. Normalising would give NaN, so the ribbon shrinks to nothing there.
        const Vec3 offset = glm::length(across) > 0 ? glm::normalize(across) * thread.x * line.Width() : Vec3(0);
        const Color color = line.ColorAt(static_cast<float>(point) / static_cast<float>(last));
        return Triangles::Vertex{m_backdrop.WorldToClip() * Vec4(points[point] + offset, 1),
                                 Rgba8::From(color.WithAlpha(color.a * thread.y))};
    };
    // Four threads make three strips for each segment, the outer two fading out to soften the
    // edges. With fewer than two points nothing runs, so the division by last is never by zero.
    for (size_t point = 1; point < points.size(); ++point)
        for (size_t i = 1; i < std::size(Threads); ++i)
            m_translucent.AddQuad(vertex(point - 1, Threads[i - 1]), vertex(point - 1, Threads[i]),
                                  vertex(point, Threads[i]), vertex(point, Threads[i - 1]));
}

void FrameBuilder::AddPatches()
{
    const auto corner = [](int column, int row) {
        return Triangles::Vertex{Vec4(ScreenGrid::Corner(column, row), 0, 1)};
    };
    m_patches.Clear();
    for (int row = 0; row < ScreenGrid::Rows; ++row)
    {
        if (m_solidCover.IsRowClear(row))
            continue;
        for (int column = 0; column < ScreenGrid::Columns; ++column)
        {
            const int from = column;
            // Joins neighbouring covered cells into one quad: columns 2 to 4 give a quad from
            // corner 2 to corner 5. The loop's own step then passes over the clear cell that ended
            // the run.
            while (column < ScreenGrid::Columns && m_solidCover.At(column, row))
                ++column;
            if (column > from)
                m_patches.AddQuad(corner(from, row), corner(from, row + 1), corner(column, row + 1),
                                  corner(column, row));
        }
    }
}

void FrameBuilder::AddCanvases(const Camera* camera, Vec2 screenSize)
{
    const CanvasPainter& painter = Service<CanvasPainter>();
    m_canvases.Clear();
    // Needs a camera, since the backdrop's matrix is brought up to date only with one.
    if (camera && painter.paintWorld)
    {
        ResetBrush(m_canvases);
        m_canvases.SetView(m_backdrop.WorldToClip());
        Console::Guard("Painting a canvas", [&] { painter.paintWorld(m_canvases, *camera); });
    }
    if (painter.paintScreen)
    {
        // Reset again, because the world's painter may have left a transform, clip or look behind.
        ResetBrush(m_canvases);
        m_canvases.SetScreenView(screenSize);
        Console::Guard("Painting a canvas", [&] { painter.paintScreen(m_canvases); });
    }
}

} // namespace engine
