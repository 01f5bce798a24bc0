#include "engine/ui/CanvasPainting.h"

#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/QuadBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace engine
{

namespace
{

constexpr Color PressedTint{0.86f, 0.86f, 0.86f, 1};
constexpr Color InertTint{0.92f, 0.92f, 0.92f, 1};
// A pressed control shrinks by this share, but by no more than so many units.
constexpr float PressedShrink = 0.05f;
constexpr float MostPressedShrink = 14;
// A control with both sides longer than this is a backdrop, which does not move when pressed.
constexpr float BackdropSide = 600;
// The sizes that a world canvas's glyphs come in, between one and its double.
constexpr float WorldDensitySteps = 8;

// What a node inherits from those above it.
struct Inherited
{
    Color tint;
    bool grey = false;
    std::optional<Rect> clip;
    // The sinking of pressed controls: canvas points are scaled, then shifted.
    float scale = 1;
    Vec2 shift{0};
};

float ScaleOf(const Node& node)
{
    return glm::length(Vec3(node.WorldMatrix()[1]));
}

// A few fixed steps, so that a scale animation does not ask for new glyphs in every frame.
float DetailFor(float scale)
{
    constexpr float MostMagnification = 1.2f;
    for (const float step : {0.5f, 1.0f, 1.5f, 2.0f})
        if (scale <= step * MostMagnification)
            return step;
    return 3;
}

void Sink(Inherited& look, const Node& control)
{
    const Vec2 size = control.Size();
    if (glm::min(size.x, size.y) > BackdropSide)
        return;
    const float shrink = glm::min(PressedShrink, MostPressedShrink / glm::max(glm::max(size.x, size.y), 1.0f));
    look.shift += Canvas::BoundsOf(control).Center() * shrink * look.scale;
    look.scale *= 1 - shrink;
    look.tint = look.tint * PressedTint;
}

// Paints the tree of one canvas.
struct Painter
{
    QuadBatch& batch;
    const CanvasTree& tree;
    float canvasScale;
    float pixelsPerUnit;
    bool onScreen;

    void Paint(size_t index, Inherited look) const
    {
        const CanvasTree::Entry& entry = tree.At(index);
        if (!Inherit(entry, look))
            return;
        for (const CanvasTree::Drawn& drawn : tree.DrawnOf(entry))
            Paint(*drawn.graphic, look);
        for (size_t child = index + 1; child < entry.end; child = tree.At(child).end)
            Paint(child, look);
    }

    // False when nothing of the subtree can be seen.
    bool Inherit(const CanvasTree::Entry& entry, Inherited& look) const
    {
        if (entry.group)
            look.tint.a *= entry.group->Alpha();
        if (entry.clips && onScreen)
        {
            const Rect bounds = Canvas::BoundsOf(*entry.node);
            look.clip = bounds.Intersection(look.clip.value_or(bounds));
        }
        if (entry.control && !entry.control->IsInteractable())
        {
            look.grey = true;
            look.tint = look.tint * InertTint;
        }
        else if (entry.control && entry.control->LooksPressed())
            Sink(look, *entry.node);
        return look.tint.a > 0 && !(look.clip && look.clip->IsEmpty());
    }

    void Paint(Graphic& graphic, const Inherited& look) const
    {
        const Node& node = graphic.GetNode();
        const float scale = ScaleOf(node) / canvasScale;
        if (graphic.Alpha() <= 0 || scale <= 0)
            return;

        Mat4 transform = node.WorldMatrix();
        if (onScreen)
        {
            Vec2 origin = Vec2(transform[3]) * look.scale + look.shift;
            if (graphic.WantsWholePixels())
                origin = Canvas::FromScreen(glm::round(Canvas::ToScreen(origin)));
            transform[0] *= look.scale;
            transform[1] *= look.scale;
            transform[3] = Vec4(origin, 0, 1);
        }
        batch.SetTransform(transform);
        batch.SetClip(look.clip);
        batch.SetLook(look.grey || graphic.IsGrey() ? QuadBatch::Look::Grey : QuadBatch::Look::Normal);
        graphic.Paint(batch, look.tint, pixelsPerUnit * DetailFor(scale));
    }
};

void PaintWorld(QuadBatch& batch, const Camera& camera)
{
    CanvasTree& tree = Service<CanvasTree>();
    const Vec3 up = camera.GetNode().Rotation() * Vec3(0, 1, 0);
    for (const CanvasTree::Root& root : tree.Roots())
    {
        if (root.canvas->GetSpace() != Canvas::Space::World)
            continue;
        const Node& node = root.canvas->GetNode();
        const float scale = ScaleOf(node);
        const float density = scale * glm::distance(camera.WorldToScreenPoint(node.Position()),
                                                    camera.WorldToScreenPoint(node.Position() + up));
        if (!std::isnormal(density))
            continue;
        const float stepped = std::exp2(std::ceil(std::log2(density) * WorldDensitySteps) / WorldDensitySteps);
        Painter{batch, tree, scale, stepped, false}.Paint(root.entry, {});
    }
}

void PaintScreen(QuadBatch& batch)
{
    CanvasTree& tree = Service<CanvasTree>();
    batch.SetScreenView(Canvas::ScreenSize() / Canvas::PixelsPerUnit());
    for (const CanvasTree::Root& root : tree.Roots())
        if (root.canvas->GetSpace() == Canvas::Space::Screen)
            Painter{batch, tree, 1, Canvas::PixelsPerUnit(), true}.Paint(root.entry, {});
}

} // namespace

void InstallCanvasPainters()
{
    Service<CanvasPainter>() = {PaintWorld, PaintScreen};
}

} // namespace engine
