#include "lobby/LoginRoutes.h"

#include "board/MissionManager.h"
#include "framework/Audio.h"
#include "framework/Messenger.h"
#include "framework/resources/SceneKit.h"
#include "lobby/UIIndex.h"
#include "lobby/UILogin.h"
#include "lobby/UITop.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"
#include "online/protocol/Messages.h"
#include "online/protocol/Operations.h"
#include "screens/UIPanelManager.h"

#include <algorithm>
#include <limits>

namespace hexleap::LoginRoutes
{
namespace
{

constexpr const char* LobbyMusic = Const::AudioName::BG::music_bg_1;
constexpr const char* MatchMusic = Const::AudioName::BG::music_bg_2;

void PlayMusic(const char* name)
{
    Audio::Instance().Play(name, Audio::ChannelType::Backgroud);
}

// The players, the table's id, the map and its neutral pieces.
void StoreTable(const GameSceneInfo& table)
{
    for (const GameScenePlayer& player : table.playerlist())
        DataManager::Instance().InitPlayerData(player);
    GameManager::Instance().m_GameInfo.TableID = static_cast<int>(table.tableid());

    MissionManager& mission = MissionManager::Instance();
    mission.m_iMapID = table.mapid();
    mission.m_MiddleChessList.clear();
    for (const CoordChess& coord : table.middlechess())
        mission.m_MiddleChessList.push_back(ChessData::Neutral(coord));
}

void StoreTurn(const GameSceneInfo& table)
{
    GameManager& game = GameManager::Instance();
    game.SetCurPlayer(table.curturn());
    if (const auto mover = DataManager::Instance().FindBySeat(table.curturn()))
        mover->m_fRoundTime = static_cast<float>(table.remainturntime());

    // The turn under way counts; after the placement, the notice of the first turn adds it.
    int64_t round = table.curstate() == TableState::Placing ? 0 : 1;
    for (const GameScenePlayer& player : table.playerlist())
        round += player.totalstep();
    // The turn may have gone and come back, which no hand-over would notice.
    if (round != game.m_iRoundCount)
        LocalPlayer().m_hasUseSkill = LocalPlayer().m_hasUseItem = false;
    game.m_iRoundCount = static_cast<int>(std::clamp<int64_t>(round, 0, std::numeric_limits<int>::max()));
}

void StoreTileBuffs(const GameSceneInfo& table)
{
    auto& buffsByTile = MissionManager::Instance().m_BoardBuffList;
    buffsByTile.clear();
    for (const GridBuff& tile : table.gridbuffs())
    {
        std::vector<BuffData>& buffs = buffsByTile[Int3{tile.x(), 0, tile.y()}];
        for (const OneBuff& buff : tile.buffs())
            buffs.push_back({buff.buffid(), {buff.camp()}});
    }
}

} // namespace

void ToLobby()
{
    UIPanelManager& panels = UIPanelManager::Instance();
    panels.Hide<UILogin>();
    GameManager::Instance().Reset();
    panels.ClearPanel();
    panels.Open<UIIndex>();
    panels.Open<UITop>();
    PlayMusic(LobbyMusic);
}

void ToMatchingLobby()
{
    UIPanelManager& panels = UIPanelManager::Instance();
    // The opponent may have left while the match was loading and the connection was down.
    panels.Remove("UIMatch");
    panels.Open<UIIndex>({UIIndex::StillMatching});
    panels.Open<UITop>();
    panels.Hide<UILogin>();
    PlayMusic(LobbyMusic);
}

void ToMatchmaking(const GameSceneInfo& table)
{
    StoreTable(table);
    UIPanelManager& panels = UIPanelManager::Instance();
    panels.Open("UIMatch");
    panels.Remove<UILogin>();
    panels.Open<UITop>();
    UIIndex::LeaveForMatch();
    PlayMusic(LobbyMusic);
}

void Rejoin(const packetw2c_game_op_rep& reply)
{
    const GameSceneInfo& table = reply.sceneinfo();
    // Without the event: the listeners learn of a rejoin from OnReconnected or from the map's load.
    if (table.curstate() == TableState::Placing)
        GameManager::Instance().m_GameStatus = GameStatus::stat_PutChess;
    else if (table.curstate() > TableState::Placing)
        GameManager::Instance().m_GameStatus = GameStatus::stat_Gameing;

    StoreTable(table);
    StoreTurn(table);
    // After the hand-over, which would count them down once more.
    DataManager::Instance().InitMyItemCD(reply.selfinfo().itemcdlist());
    StoreTileBuffs(table);

    UIIndex::LeaveForMatch();
    if (SceneKit::IsGameActive())
        Messenger::Broadcast(EventName::OnReconnected, reply);
    else
        MissionManager::Instance().LoadMission(false);
    UIPanelManager::Instance().Hide<UILogin>();
    PlayMusic(MatchMusic);
}

} // namespace hexleap::LoginRoutes
