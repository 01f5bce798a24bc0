/*
 * Casts a ray from the camera through the pointer and reads the piece and tile components off the
 * parent of the collider it strikes.
 */
#include "match/BoardPicking.h"

#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/Grid3D.h"
#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Input.h"

namespace hexleap
{

Ref<BoardCell> BoardHit::TargetTile() const
{
    // A struck tile takes precedence; without one, the piece's index is looked up in its own grid.
    const Ref<Grid3D> grid = chess ? chess->GetGridParent() : nullptr;
    return grid && !tile ? grid->GetTile(chess->GetIndex()) : tile;
}

std::optional<BoardHit> PickUnderPointer(Ref<Camera> camera, float reach, uint32_t layerMask)
{
    if (!camera)
        return std::nullopt;
    const auto hit = Raycast(camera->ScreenPointToRay(Service<Input>().PointerPosition()), reach, layerMask);
    const Ref<Node> owner = hit ? hit->collider->GetNode().Parent() : nullptr;
    if (!owner)
        return std::nullopt;
    // Either component may be null: a hit on anything else still yields its point.
    return BoardHit{owner->GetComponent<ChessCell>(), owner->GetComponent<BoardCell>(), hit->point};
}

} // namespace hexleap
