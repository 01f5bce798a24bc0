#include "board/MissionManager.h"

#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/Grid3D.h"
#include "framework/Log.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/SceneKit.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"

namespace hexleap
{
namespace
{

// The local player's list also holds the pieces that stayed at home, which are not on the piece layer.
const ChessData* FindSeatedRecord(const ChessCell& chess)
{
    const ChessData* found = nullptr;
    for (const int seat : {0, 1})
        if (const auto player = DataManager::Instance().FindBySeat(seat); player->m_iTeamID == chess.m_iTeam)
            for (const auto& [uid, record] : player->m_ChessList)
                if (record->m_iSeqID == chess.m_iSequence && record->m_Index.y == PieceLayer)
                    found = record.get();
    return found;
}

} // namespace

void MissionManager::Init()
{
    std::exchange(LoadMissionCoroutine, {}).Stop();
}

void MissionManager::LoadMission(bool needWaitShow)
{
    if (m_iMapID == 0)
        return;
    // A new match must not inherit the fog of a rejoin that never got its map.
    if (needWaitShow)
        m_BoardBuffList.clear();
    SceneKit::Instance().LoadGameScene([] { Instance().LoadGameSceneCallBack(); }, needWaitShow);
}

void MissionManager::LoadGameSceneCallBack()
{
    Log::Info("地图加载完毕回调");
    InitMission(m_MiddleChessList);
}

void MissionManager::InitMission(const std::vector<ChessData>& seatChess)
{
    if (const Ref<Grid3D> old = std::exchange(m_Grid, nullptr))
        old->GetNode().DestroyNow();
    Log::Info("初始化关卡:{0}", m_iMapID);
    ResourceManager::Instance().LoadMap(MapPathPrefix + std::to_string(m_iMapID), seatChess, [] {
        Instance()._RestoreTileBuffs();
        GameManager::Instance().AfterLoadMission();
    });
}

void MissionManager::OnReconnect()
{
    if (!m_Grid)
        return;
    if (DataManager::Instance().FindBySeat(0) && DataManager::Instance().FindBySeat(1))
        _RestorePieces();
    _RestoreTileBuffs();
    m_Grid->InitScoreBoardCell();
}

void MissionManager::_RestorePieces() const
{
    Grid3D::MoveList moves;
    std::vector<const ChessData*> records;
    auto nextNeutral = m_MiddleChessList.begin();
    for (const auto& [index, chess] : m_Grid->GetChessEnumerator())
    {
        const ChessData* record = nullptr;
        if (!chess->IsNeutralChess())
            record = FindSeatedRecord(*chess);
        else if (nextNeutral != m_MiddleChessList.end())
            record = &*nextNeutral++;
        if (record)
        {
            moves.emplace_back(chess, record->m_Index);
            records.push_back(record);
        }
    }

    // When a target is held by a piece that the reply leaves out, no piece can move; their values still follow.
    const bool moved = m_Grid->MoveChess(moves);
    for (size_t i = 0; i < moves.size(); ++i)
    {
        const auto& [chess, index] = moves[i];
        chess->Initialize(moved ? index : chess->GetIndex(), m_Grid, *records[i]);
        chess->ResetTransform();
    }
    m_Grid->RefreshTeams();
}

void MissionManager::_RestoreTileBuffs()
{
    // A tile that the list leaves out has no buffs any more.
    auto buffs = std::exchange(m_BoardBuffList, {});
    for (const auto& [index, tile] : m_Grid->GetBoardEnumerator())
        tile->InitializeBuffList(buffs[index]);
}

} // namespace hexleap
