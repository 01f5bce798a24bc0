#include "board/BoardView.h"

#include "engine/render/Camera.h"
#include "framework/kinds/Team.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"

namespace hexleap::BoardView
{

int MyTeam()
{
    return LocalPlayer().m_iTeamID;
}

bool IsEnemyTeam(int team)
{
    const auto& opponent = DataManager::Instance().m_OpponentInfo;
    return opponent && opponent->m_iTeamID == team;
}

Ref<Node> CameraNode()
{
    const Ref<Camera> camera = GameManager::Instance().m_CurCamera;
    return camera ? &camera->GetNode() : nullptr;
}

bool IsFromFarSide()
{
    // The camera comes first: on the bench the local team changes while the view stays.
    const Ref<Node> camera = CameraNode();
    return camera ? camera->Forward().z < 0 : MyTeam() == Team::Two;
}

void FaceCamera(Ref<Node> node)
{
    if (const Ref<Node> camera = CameraNode(); camera && node)
        node->SetRotation(camera->Rotation());
}

} // namespace hexleap::BoardView
