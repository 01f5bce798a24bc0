#pragma once

#include "engine/scene/Node.h"
#include "framework/Prelude.h"

// From whose side, and through which camera, the board is seen.
namespace hexleap::BoardView
{

int MyTeam();
// False for every team while there is no opponent.
bool IsEnemyTeam(int team);

// Empty outside a match, the editor and the bench.
Ref<Node> CameraNode();
// Whether the viewer looks towards -z, as team 2 does.
bool IsFromFarSide();
// Turns the node the way the camera looks, when there are both.
void FaceCamera(Ref<Node> node);

} // namespace hexleap::BoardView
