/*
 * Sends the match scene's load percentage and its readiness to the server as game operations.
 */
#include "framework/resources/SceneKit.h"

#include "online/net/Requests.h"

namespace hexleap
{

void SceneKit::SendProgress(int percent)
{
    SendGameOp(GameOp::LoadProgress, percent);
}

void SceneKit::SendReady()
{
    SendGameOp(GameOp::Ready);
}

} // namespace hexleap
