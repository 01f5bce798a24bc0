// The course of a match: its start, its phases, a rejoin and its end.
#include "match/GameController.h"

#include "board/BoardCell.h"
#include "board/Grid3D.h"
#include "board/MissionManager.h"
#include "engine/render/Line.h"
#include "engine/scene/Layer.h"
#include "framework/AudioTool.h"
#include "framework/Const.h"
#include "framework/Log.h"
#include "framework/Messenger.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/config/FindRow.h"
#include "framework/kinds/GameKey.h"
#include "framework/kinds/LayerName.h"
#include "match/AnimationManager.h"
#include "match/CameraController.h"
#include "match/GameManager.h"
#include "match/GuideHooks.h"
#include "online/player/DataManager.h"
#include "online/player/Saturate.h"
#include "online/protocol/Messages.h"

#include <algorithm>

namespace hexleap
{
namespace
{

// The sum of what each level from the first up to the last gives when it is left.
Rewards RewardsForLevels(int fromLevel, int toLevel)
{
    Rewards rewards;
    // The upper level is excluded: going from level 3 to level 5 adds rows 3 and 4. Rows that give
    // the same item share one entry.
    for (const auto& [level, row] : ExcelDataManager::ExcelM_LevelCFGs().GetAll())
        if (level >= fromLevel && level < toLevel)
            AddSaturating(rewards[row.ItemId], row.ItemCount);
    return rewards;
}

// The amount comes from the configuration, under one key for a win and another for anything else.
// If the row is absent, no experience is added.
void GrantExperience(PlayerData& player, bool won)
{
    const int key = won ? GameKey::WinExp : GameKey::LoseExp;
    if (const M_GameKVCFG* row = FindRow(ExcelDataManager::ExcelM_GameKVCFGs(), key))
        player.AddExp(row->Value);
}

} // namespace

void GameController::OnStart()
{
    m_iChessLayer_ = Layer::Named(LayerName::Chess);
    m_iBoardLayer_ = Layer::Named(LayerName::Board);
    m_LineRender = GetComponent<Line>();
    m_CameraController = GetComponent<CameraController>();
    _AddMsgListener();
    _AddEventListener();
    AudioTool::PlayBackgroud(Const::AudioName::BG::music_bg_2);
    // The board may have loaded before the listener above was registered. Its event would then be
    // missed, so the handler is called directly.
    if (m_Grid())
        _OnLoadMissionComplete();
}

bool GameController::HasCameraController() const
{
    return static_cast<bool>(m_CameraController);
}

void GameController::SwitchCameraTarget(Ref<Cell> cell)
{
    if (m_CameraController)
        m_CameraController->OnSwitchTarget(cell);
}

void GameController::_AddEventListener()
{
    // The removal makes this repeatable: each handler stays registered once, however often it is
    // called.
    _RemoveEventListener();
    Messenger::AddListener(EventName::OnLoadMissionComplete, *this, &GameController::_OnLoadMissionComplete);
    Messenger::AddListener(EventName::OnGameStatusChange, *this, &GameController::_OnGameStatusChange);
    Messenger::AddListener(EventName::OnAnimationEnd, *this, &GameController::_OnAnimationEnd);
    Messenger::AddListener(EventName::OnUseSkill, *this, &GameController::_OnUseSkill);
    Messenger::AddListener(EventName::OnUseItem, *this, &GameController::_OnUseItem);
    Messenger::AddListener(EventName::OnReconnected, *this, [this](const auto& msg) { _OnReconnected(msg); });
}

void GameController::_RemoveEventListener()
{
    Messenger::RemoveListener(EventName::OnLoadMissionComplete, *this);
    Messenger::RemoveListener(EventName::OnGameStatusChange, *this);
    Messenger::RemoveListener(EventName::OnAnimationEnd, *this);
    Messenger::RemoveListener(EventName::OnUseSkill, *this);
    Messenger::RemoveListener(EventName::OnUseItem, *this);
    Messenger::RemoveListener(EventName::OnReconnected, *this);
}

// Only these three phases need work here. The param matters just for leaving the match, where it
// is passed on to the lobby.
void GameController::_OnGameStatusChange(GameStatus /*oldStat*/, GameStatus newStat, int param)
{
    if (newStat == GameStatus::stat_None)
        _OnGameExit(param);
    else if (newStat == GameStatus::stat_PutChess)
        _OnPutChess();
    else if (newStat == GameStatus::stat_Gameing)
        _OnGameing();
}

void GameController::_OnLoadMissionComplete()
{
    // A rejoined turn gets its panel only now, because which items may be used depends on the board.
    const GameManager& game = GameManager::Instance();
    // The placement phase can begin before the board exists, in which case _OnPutChess found no
    // grid and did nothing. This call makes up for it.
    if (game.m_GameStatus == GameStatus::stat_PutChess)
        _OnPutChess();
    else if (game.IsMyTurn())
        _OnShowOperation();
    // This normally runs when a timeline ends. Calling it here gives results that have been
    // waiting for the board their chance without one.
    _OnAnimationEnd();
}

// Reached both from the status change and from the loaded board, because either may come first;
// without a grid it leaves the work to the later call.
void GameController::_OnPutChess()
{
    Log::Info("初始化布阵状态开始");
    const Ref<Grid3D> grid = m_Grid();
    if (!grid)
        return;
    for (const auto& [index, tile] : grid->GetBoardEnumerator())
        tile->OnPutChessState();
    Log::Info("初始化布阵状态结束");
}

// Takes the tiles out of the placement state again. Without a grid there are no tiles to change.
void GameController::_OnGameing()
{
    if (const Ref<Grid3D> grid = m_Grid())
        for (const auto& [index, tile] : grid->GetBoardEnumerator())
            tile->OnLeavePutChessState();
}

void GameController::_OnReconnected(const packetw2c_game_op_rep& /*msg*/)
{
    // The server's state already holds whatever has not been shown yet.
    GameManager& game = GameManager::Instance();
    // Cancelling comes before the queue is emptied. It raises no event, so no old result is
    // started in between.
    AnimationManager::Instance().Cancel();
    _ForgetWaitingResults();
    GuideHooks::ForgetHeldMove();
    // The selection and the last selected cell belong to the board as it was before the rejoin, so
    // neither may outlive it.
    ClearChessEffect(false);
    m_LastSelectCell = nullptr;
    // An answer still awaited from before the rejoin must not go on blocking moves and placement,
    // which both test this flag.
    game.m_isWaitReply = false;

    _OpenHud();
    // The turns may have begun meanwhile, and a rejoin does not announce the status.
    const bool isPlaying = game.m_GameStatus == GameStatus::stat_Gameing;
    if (isPlaying)
        _OnGameing();
    MissionManager::Instance().OnReconnect();
    // The panel comes after the mission's own restoring, since the items it offers depend on the
    // board.
    if (isPlaying)
        _OnShowOperation();
    _ResumeGuide();
    // Forgetting the waiting results spares the end of the match, so there may still be one to
    // play.
    _OnAnimationEnd();
}

// The message is taken by value because the routine goes on after its caller has returned, when a
// reference might no longer be valid.
Routine GameController::BalanceTimer(packetw2c_game_op_notify msg)
{
    co_await Seconds{Const::BalanceTimer};
    // A new login may have led back to the table meanwhile, or to the lobby, whose scene is still to come.
    GameManager& game = GameManager::Instance();
    // The state is checked only after the wait, since it may have changed during it. The routine
    // goes on if the match is awaiting its balance or still running.
    if (game.m_GameStatus != GameStatus::stat_WaitBalance && !game.IsMatchRunning())
        co_return;

    if (!msg.has_player())
        Log::Warning("The match has ended without a winner");
    // Without a winner NoSeat takes the place of the index, and the status change carries it as
    // its param.
    const int winnerSeat = msg.has_player() ? msg.player().seatindex() : NoSeat;
    const int winnerLevel = msg.player().gamelevel();
    game.OnGameStatusChange(GameStatus::stat_Balance, winnerSeat);

    PlayerData& me = LocalPlayer();
    // Level and experience are kept from before the rewards, because the result screen is given
    // both the old and the new values.
    const int startLv = me.m_iLevel;
    const int startExp = me.m_iExp;
    const bool won = winnerSeat == me.m_iSeatIndex;
    // Only a winner can rise here, and only when the server's level exceeds the local one. From
    // level 3 to 5 the rewards of levels 3 and 4 are handed out.
    const bool levelsUp = won && winnerLevel > startLv;
    if (levelsUp)
        me.OnLevelUp(RewardsForLevels(startLv, winnerLevel));
    GrantExperience(me, won);
    // The local level is read after the experience has been added, and the higher value is stored:
    // 5 from the server and 6 locally give 6.
    if (levelsUp)
        DataManager::Instance().UpdatePlayerDataBySeatID(winnerSeat, AttrType::Level,
                                                         std::max(winnerLevel, me.m_iLevel));
    _OnBalance(winnerSeat, startLv, startExp, me.m_iLevel, me.m_iExp);
}

void GameController::_OnGameExit(int param)
{
    // The listeners go first, so that nothing set off by clearing the data or returning to the
    // lobby reaches this controller's handlers again.
    _RemoveMsgListener();
    _RemoveEventListener();
    if (m_CameraController)
        m_CameraController->OnGameExit();
    // A match that is called off has no result to clear up after it.
    GameManager::Instance().ClearGameData();
    GuideHooks::OnMatchLeft();
    _ReturnToLobby(param);
    AudioTool::PlayBackgroud(Const::AudioName::BG::music_bg_1);
}

} // namespace hexleap
