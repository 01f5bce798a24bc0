#pragma once

#include "engine/scene/Layer.h"
#include "framework/Prelude.h"

#include <optional>

namespace engine
{
class Camera;
}

namespace hexleap
{

class BoardCell;
class ChessCell;

// What the pointer is on: a piece, a tile (which may be a decoration) or neither.
struct BoardHit
{
    // The tile that was hit, or the one under the piece.
    Ref<BoardCell> TargetTile() const;

    Ref<ChessCell> chess;
    Ref<BoardCell> tile;
    Vec3 point{0};
};

// The nearest collider on those layers under the pointer. Nothing without a camera.
std::optional<BoardHit> PickUnderPointer(Ref<Camera> camera, float reach, uint32_t layerMask = Layer::Everything);

} // namespace hexleap
