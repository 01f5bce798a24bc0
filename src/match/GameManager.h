#pragma once

#include "framework/Callback.h"
#include "framework/SingletonMono.h"
#include "framework/kinds/GameStatus.h"
#include "framework/kinds/Seat.h"
#include "online/player/PlayerData.h"
#include "online/protocol/MessagesFwd.h"

#include <cstdint>
#include <memory>

namespace engine
{
class Camera;
}

namespace hexleap
{

class CameraController;

// The state of the match that outlives scenes: the status, whose turn it is, the gates that hold back input and
// results, and the offset of the server's clock. It also runs the log-out.
class GameManager : public SingletonMono<GameManager>
{
public:
    // The parameter of stat_None, with which the lobby opens.
    static constexpr int ToLobby = 0;
    static constexpr int ToLobbyAndMatchAgain = -1;

    // Announces the status even when it is the old one.
    void OnGameStatusChange(GameStatus status, int param = 0);
    bool IsMatching() const { return m_GameStatus == GameStatus::stat_Matching; }
    // Placement or turns.
    bool IsMatchRunning() const;

    // Hands the turn over. A seat without a player is logged and changes nothing.
    void SetCurPlayer(int seatIndex);
    bool IsMyTurn() const;

    // A presentation holds back board input and further results between these two calls. The last to end broadcasts
    // OnAnimationEnd.
    void BeginPresentation() { ++m_isAnimation; }
    void EndPresentation();

    void AfterLoadMission();

    // Leaves the match, if any, and returns to the login screen. The callback runs once that is there.
    Routine LoginOut(Callback<> callback);
    // Runs it on the manager, which outlives every screen that the log-out removes.
    void StartLoginOut(Callback<> callback = {});
    void ClearGameData();
    static void ClearAccountData();
    // Back to the lobby's state, without an event.
    void Reset();

    void SynServerTime(int serverTimestamp);
    static void StartDayTimer();

    void AddMsgListener();
    void RemoveMsgListener();

    GameStatus m_GameStatus = GameStatus::stat_None;
    std::shared_ptr<PlayerData> m_CurPlayer;
    GameInfo m_GameInfo;
    Ref<Camera> m_CurCamera;
    Ref<CameraController> m_CameraController;
    float m_fPutChessTimer = 0;
    int m_iRoundCount = 0; // moves, skills and items so far
    int m_iCurRoundIndex = NoSeat;
    int m_isAnimation = 0;      // presentations that are running
    bool m_isUsingSkil = false; // a skill is being aimed
    bool m_isUsingItem = false; // an item is being aimed
    bool m_isWaitReply = false; // board clicks send nothing until the server has answered
    int m_serverTimeDiffSeconds = 0;
    int64_t m_serverTimeDiffTicks = 0;

private:
    void OnStart() override;
    // The other side plays on while the board of a rejoined match is still loading.
    void WatchForMissedResults();
    void OnMessage_GameOpRep(const packetw2c_player_kick& kick);

    bool m_missedResult = false;
};

} // namespace hexleap
