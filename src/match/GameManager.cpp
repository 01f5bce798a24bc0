/*
 * Keeps the state of the match and announces its changes through Messenger. SetCurPlayer closes
 * the old player's turn before it stores the new seat, which IsMyTurn then compares with the local
 * one. Presentations are counted in m_isAnimation, and the one that brings it to 0 broadcasts
 * OnAnimationEnd. Clearing the match resets all of this except the status, which Reset sets
 * itself. The server's clock is kept as an offset from the device's, and setting it also schedules
 * the daily event.
 */
#include "match/GameManager.h"

#include "board/Grid3D.h"
#include "board/MissionManager.h"
#include "framework/Const.h"
#include "framework/Log.h"
#include "framework/Messenger.h"
#include "framework/TimeManager.h"
#include "framework/utility/TimeStamps.h"
#include "match/AnimationManager.h"
#include "online/player/DataManager.h"
#include "online/player/Saturate.h"

#include <utility>

namespace hexleap
{
namespace
{

constexpr int64_t SecondsPerDay = 86400;

void EndTurnOf(PlayerData& player)
{
    // Captures the team by value and looks the grid up when the step runs, because the grid may be
    // gone by then.
    AnimationManager::Instance().AppendVitRestoreAni([team = player.m_iTeamID] {
        if (const auto grid = MissionManager::Instance().m_Grid)
            grid->OnTeamRoundEnd(team);
    });
    for (auto item = player.m_ItemCold.begin(); item != player.m_ItemCold.end(); ++item)
        AddSaturating(item.value(), -1);
}

} // namespace

void GameManager::OnGameStatusChange(GameStatus status, int param)
{
    // The new status is stored before the broadcast, so listeners that read m_GameStatus already
    // see it.
    const GameStatus oldStatus = std::exchange(m_GameStatus, status);
    Messenger::Broadcast(EventName::OnGameStatusChange, oldStatus, status, param);
    Log::Info("############# 游戏状态改变 当前 {0} #############", Const::GameStatus2Str.at(m_GameStatus));
}

bool GameManager::IsMatchRunning() const
{
    return m_GameStatus == GameStatus::stat_PutChess || m_GameStatus == GameStatus::stat_Gameing;
}

void GameManager::SetCurPlayer(int seatIndex)
{
    // Naming the same seat again must not end its turn, which would lower the item cooldowns and
    // clear the use flags.
    if (seatIndex == m_iCurRoundIndex)
        return;
    const auto next = DataManager::Instance().FindBySeat(seatIndex);
    if (!next)
    {
        Log::Warning("The turn cannot pass to seat {0}: nobody sits there", seatIndex);
        return;
    }

    if (m_CurPlayer)
        m_CurPlayer->m_hasUseSkill = m_CurPlayer->m_hasUseItem = false;
    // Has to run while m_iCurRoundIndex still names the old seat.
    if (const auto previous = DataManager::Instance().FindBySeat(m_iCurRoundIndex))
        EndTurnOf(*previous);

    Log::Info("更新当前行动玩家 index:{0}", seatIndex);
    m_iCurRoundIndex = seatIndex;
    m_CurPlayer = next;
}

bool GameManager::IsMyTurn() const
{
    return m_iCurRoundIndex == LocalPlayer().m_iSeatIndex;
}

void GameManager::EndPresentation()
{
    // The match data may have been cleared while the presentation ran.
    if (m_isAnimation > 0 && --m_isAnimation == 0)
        Messenger::Broadcast(EventName::OnAnimationEnd);
}

void GameManager::ClearGameData()
{
    AnimationManager::Instance().Cancel();
    m_CurPlayer = nullptr;
    m_iRoundCount = 0;
    m_isWaitReply = false;
    m_missedResult = false;
    m_iCurRoundIndex = NoSeat;
    m_isAnimation = 0;
    MissionManager::Instance().m_MiddleChessList.clear();
    DataManager::Instance().ClearGameData();
}

void GameManager::Reset()
{
    m_GameStatus = GameStatus::stat_None;
    ClearGameData();
    ClearAccountData();
}

void GameManager::SynServerTime(int serverTimestamp)
{
    // The subtraction is done in 64 bits, so it cannot overflow before Saturate fits it into an
    // int.
    m_serverTimeDiffSeconds = Saturate(int64_t{serverTimestamp} - Utility::GetDeviceStampSeconds());
    m_serverTimeDiffTicks = TimeManager::SecondToTicks(m_serverTimeDiffSeconds);
    StartDayTimer();
}

void GameManager::StartDayTimer()
{
    // If the date stamp lies 600 seconds ahead, the first delay is 601, one second past it.
    const int64_t firstDelay = int64_t{Utility::GetDateStampSeconds(1)} + 1 - Utility::GetNowStampSeconds();
    TimeManager::Instance().AddSchedule(firstDelay, SecondsPerDay, [] { Messenger::Broadcast(EventName::OnZeroTime); });
}

} // namespace hexleap
