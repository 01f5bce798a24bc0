/*
 * Measures its subject each frame and lays its own node over it, so that a mask can use the node
 * as a target. Tiles are projected through the match camera, while controls are looked up by path
 * in the canvas layers. Both ways end in Padded and yield canvas points, which Follow converts for
 * the node's parent.
 */
#include "screens/tutorial/GuideSpot.h"

#include "board/Grid3D.h"
#include "board/MissionManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UI.h"
#include "match/GameManager.h"
#include "screens/UIAssetLoader.h"

namespace hexleap
{
namespace
{

constexpr Vec3 TileTop{0, 0.45f, 0};

} // namespace

void GuideSpot::Describe(Fields& field)
{
    field("control", m_control);
    field("tiles", m_tiles);
    field("padding", m_padding);
}

void GuideSpot::Follow() const
{
    // Tiles win if both are given.
    const std::optional<Rect> bounds = m_tiles.empty() ? ControlBounds() : TileBounds();
    // With no subject the node stays where it last was.
    if (!bounds)
        return;
    Node& node = GetNode();
    node.SetSize(bounds->Size());
    node.SetLocalPosition(node.Parent()->ToLocal({bounds->Center(), 0}));
}

std::optional<Rect> GuideSpot::ControlBounds() const
{
    // By its layer, because a panel is not registered yet while the tutorial that it triggers opens.
    for (const Ref<Node>& layer : {UIAssetLoader::ms_NormalCanvas(), UIAssetLoader::ms_MenuCanvas()})
    {
        if (const Ref<Node> control = layer->TryFind(m_control))
        {
            // A list that has just been opened has not placed its entries yet.
            UI::LayOut();
            return Padded(Canvas::BoundsOf(*control), 1);
        }
    }
    return std::nullopt;
}

std::optional<Rect> GuideSpot::TileBounds() const
{
    const Ref<Grid3D> grid = MissionManager::Instance().m_Grid;
    const Ref<Camera> camera = GameManager::Instance().m_CurCamera;
    if (!grid || !camera)
        return std::nullopt;

    const auto onCanvas = [&](Vec3 point) { return Canvas::FromScreen(camera->WorldToScreenPoint(point)); };
    const auto middleOf = [&](Vec2 tile) {
        return onCanvas(grid->GetPositionCell({static_cast<int>(tile.x), TileLayer, static_cast<int>(tile.y)}) +
                        TileTop);
    };
    // Follow comes here only with at least one tile, so front() exists. Minimum and maximum are
    // taken for each axis, because the camera's angle may put the tiles in another order on the
    // canvas.
    Rect bounds{middleOf(m_tiles.front()), middleOf(m_tiles.front())};
    for (const Vec2 tile : m_tiles)
        bounds = {glm::min(bounds.min, middleOf(tile)), glm::max(bounds.max, middleOf(tile))};

    // One world unit along the camera's right, measured at the world's origin, gives the canvas
    // points for a unit of padding. If that is 50 points, a padding of 0.5 becomes 25.
    const Vec3 right = camera->GetNode().Rotation() * Vec3(1, 0, 0);
    return Padded(bounds, glm::distance(onCanvas(right), onCanvas(Vec3(0))));
}

Rect GuideSpot::Padded(const Rect& bounds, float unit) const
{
    // The canvas's y runs upwards, so the minimum takes left and bottom, the maximum right and
    // top. Padding (10, 20, 30, 40) turns (100, 100)-(200, 150) into (90, 60)-(230, 170).
    return {bounds.min - Vec2(m_padding[0], m_padding[3]) * unit, bounds.max + Vec2(m_padding[2], m_padding[1]) * unit};
}

} // namespace hexleap
