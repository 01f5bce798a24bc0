/*
 * Converts between window pixels and canvas points, and keeps a screen canvas as large as the
 * window. The conversions share one scale, PixelsPerUnit, which is worked out from the current
 * window size at each call. Enabling a canvas also brings up the shared tree, the pointer
 * dispatcher and the painters.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Service.h"
#include "engine/render/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasPainting.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/PointerDispatcher.h"

namespace engine
{

Vec2 Canvas::ScreenSize()
{
    // At least one pixel a side, so that a window of no size does not bring a scale of 0, by which
    // FromScreen divides.
    return glm::max(Service<Input>().ScreenSize(), 1.0f);
}

float Canvas::PixelsPerUnit()
{
    const Vec2 ratio = ScreenSize() / ReferenceSize;
    // The smaller ratio keeps the whole reference area in view: a window of 2400 x 1080 gives
    // min(1.25, 1) = 1, so the canvas becomes 2400 x 1080 units.
    return glm::min(ratio.x, ratio.y);
}

Vec2 Canvas::FromScreen(Vec2 screenPoint)
{
    return (screenPoint - ScreenSize() * 0.5f) / PixelsPerUnit();
}

Vec2 Canvas::ToScreen(Vec2 canvasPoint)
{
    return canvasPoint * PixelsPerUnit() + ScreenSize() * 0.5f;
}

Vec2 Canvas::ScreenToLocal(const Node& node, Vec2 screenPoint)
{
    return node.ToLocal(Vec3(FromScreen(screenPoint), node.Position().z));
}

Rect Canvas::BoundsOf(const Node& node)
{
    const auto corners = node.WorldCorners();
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners)
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return bounds;
}

void Canvas::FitToScreen()
{
    if (m_space != Space::Screen)
        return;
    Node& node = GetNode();
    node.SetAnchors({});
    node.SetAnchoredPosition(Vec2(0));
    node.SetSizeDelta(ScreenSize() / PixelsPerUnit());
}

void Canvas::Describe(Fields& field)
{
    field("space", m_space, {"screen", "world"});
    field("order", m_order);
}

void Canvas::OnEnable()
{
    FitToScreen();
    // The first canvas brings in what all of them need.
    Service<CanvasTree>();
    Service<PointerDispatcher>();
    InstallCanvasPainters();
}

} // namespace engine
