/*
 * Leads the player from the search for an opponent to the start of placement. One of three views
 * shows at a time; OnMatching and OnWaitReady set the shared match status and then the view, and
 * DoUpdate reads that status to choose which of two timers to advance. Load progress and status
 * changes arrive as broadcasts. Opening asks for the mission to be loaded, OnGameStart lets the
 * waiting scene activate, and closing drops a scene that still waits. A fall back to stat_None or
 * an opponent who goes offline leads to the lobby.
 */
#include "screens/match/UIMatch.h"

#include "board/MissionManager.h"
#include "engine/core/Time.h"
#include "framework/Log.h"
#include "framework/Messenger.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/resources/SceneKit.h"
#include "framework/utility/Controls.h"
#include "lobby/UIIndex.h"
#include "match/GameManager.h"
#include "online/net/Requests.h"
#include "online/player/DataManager.h"
#include "online/player/Formation.h"
#include "online/protocol/Messages.h"
#include "screens/UIPanelManager.h"
#include "screens/match/TimerText.h"

#include <algorithm>
#include <cmath>

namespace hexleap
{
namespace
{

constexpr int EstimatedSeconds = 30;
constexpr int BeginSeconds = 3;

// Takes whole percent: 45 fills 0.45 of the bar and reads "45%".
void ShowProgress(Image& fill, Text& label, int percent)
{
    fill.SetFillAmount(static_cast<float>(percent) / 100);
    label.SetText(Format("{0}%", percent));
}

void ShowWinRate(const Node& side, const GameRecord& record)
{
    side.Find<Text>("Field/Text_WinRate")->SetText(Format("{0}%", record.WinPercent()));
}

void ShowLineUp(const Node& side, const PlayerData& player)
{
    for (int seq = 1; seq <= Formation::SlotCount; ++seq)
    {
        const Ref<Node> slot = side.Find(Format("Panel_ChessInfo/Chess{0}", seq));
        const ChessData* chess = Formation::PieceIn(player, seq);
        // Hidden before the checks, so a slot without a piece, or with a kind that the table
        // lacks, does not keep an earlier picture.
        slot->SetActive(false);
        if (!chess)
            continue;
        const M_ItemChessCFG* kind = ExcelDataManager::ExcelM_ItemChessCFGs().GetById(chess->m_iCfgID);
        if (!kind)
        {
            Log::Warning("M_ItemChessCFG has no kind {0}", chess->m_iCfgID);
            continue;
        }
        slot->SetActive(true);
        Utility::SetSprite(slot->Find<Image>("Img_Icon"), kind->IconPath);
    }
}

} // namespace

void UIMatch::Init()
{
    m_PanelType = UIPanelType::Normal;
    m_Panel_Start_ = Find("Panel_Ready");
    m_Panel_Match_ = Find("Panel_Match");
    m_Panel_Success_ = Find("Panel_Success");
    ShowView(m_Panel_Start_);

    m_Text_TableNum_ = Find<Text>("Text_Table");
    m_Text_MatchingTimer_ = m_Panel_Match_->Find<Text>("Text_MatchTimer");
    m_Text_EstimatedTimer_ = m_Panel_Match_->Find<Text>("Text_EstimatedTimer");
    m_Text_BeginText_ = m_Panel_Success_->Find<Text>("Text");
    m_Text_BeginTimer_ = m_Panel_Success_->Find<Text>("Text_Timer");
    m_Text_Title_ = m_Panel_Success_->Find<Text>("Panel_Title/Text_Title");
    // OnWaitGameBegin brings back the begin text and its timer.
    for (const Ref<Text>& text : {m_Text_TableNum_, m_Text_BeginText_, m_Text_BeginTimer_})
        Utility::SetActive(text, false);

    const Ref<Node> left = m_Panel_Success_->Find("Panel_Left");
    const Ref<Node> right = m_Panel_Success_->Find("Panel_Right");
    m_Text_MyName_ = left->Find<Text>("Text_Name");
    m_Text_OppName_ = right->Find<Text>("Text_Name");
    m_Slider1_ = left->Find<Image>("Slider/Fill");
    m_Slider2_ = right->Find<Image>("Slider/Fill");
    m_Text_Progress1_ = left->Find<Text>("Slider/Text_Percent");
    m_Text_Progress2_ = right->Find<Text>("Slider/Text_Percent");
    ShowProgress(*m_Slider1_, *m_Text_Progress1_, 0);
    ShowProgress(*m_Slider2_, *m_Text_Progress2_, 0);

    // The win rates are filled in once here, while names and line-ups follow in OnWaitReady.
    // Without an opponent the right side keeps the text of the layout.
    ShowWinRate(*left, LocalPlayer().m_MatchGameRecord);
    if (const auto opponent = DataManager::Instance().m_OpponentInfo)
        ShowWinRate(*right, opponent->m_MatchGameRecord);
}

void UIMatch::DoOpen(const PanelArgs& args)
{
    _AddEventListener();
    _AddClickEvent();
    // The empty case is tested first, since there is then no argument to read. A first argument
    // other than WaitReadyView opens the start view.
    if (args.IsEmpty() || args.At<int>(0) == WaitReadyView)
        OnWaitReady();
    else
        ShowView(m_Panel_Start_);
    MissionManager::Instance().LoadMission(true);
}

void UIMatch::DoClose()
{
    _RemoveEventListener();
    // Left before the start, the scene would wait for ever and go on reporting to a table that is gone.
    SceneKit::Instance().DropWaitingGameScene();
}

void UIMatch::DoUpdate()
{
    const GameStatus status = GameManager::Instance().m_GameStatus;
    if (status == GameStatus::stat_Matching)
    {
        // The label is rewritten only when the rounded second changes: going from 1.4 to 1.6 turns
        // 1 into 2.
        const long before = std::lrint(m_fMatchingTimer);
        m_fMatchingTimer += Time::Delta();
        if (const long now = std::lrint(m_fMatchingTimer); now > before)
            m_Text_MatchingTimer_->SetText(TimerText(static_cast<int>(now)));
    }
    else if (status == GameStatus::stat_WaitBegin && m_fBeginTimer > 0)
    {
        // Rounds up, so 3 stays on show until less than 2 seconds remain to be rounded: 2.01 still
        // counts as 3, and 1.99 shows 2. At 0 this branch goes quiet; the match itself starts
        // through OnGameStart.
        const float before = std::ceil(m_fBeginTimer);
        m_fBeginTimer = std::max(m_fBeginTimer - Time::Delta(), 0.0f);
        if (const float now = std::ceil(m_fBeginTimer); now < before)
            m_Text_BeginTimer_->SetText(TimerText(static_cast<int>(now)));
    }
}

void UIMatch::_AddEventListener()
{
    // Removing first keeps a repeated call from registering the same handlers twice.
    _RemoveEventListener();
    Messenger::AddListener(EventName::OnLoadProgressChange, *this, &UIMatch::_OnLoadProgressChange);
    Messenger::AddListener(EventName::OnGameStatusChange, *this, &UIMatch::_OnGameStatusChange);
}

void UIMatch::_RemoveEventListener()
{
    Messenger::RemoveListener(EventName::OnLoadProgressChange, *this);
    Messenger::RemoveListener(EventName::OnGameStatusChange, *this);
}

void UIMatch::_AddClickEvent()
{
    OnClick(m_Panel_Start_->Find<Button>("Btn_StartMatch"), &UIMatch::OnRestart);
}

void UIMatch::ShowView(Ref<Node> view) const
{
    for (const Ref<Node>& each : {m_Panel_Start_, m_Panel_Match_, m_Panel_Success_})
        each->SetActive(each == view);
}

void UIMatch::OnMatching()
{
    GameManager::Instance().OnGameStatusChange(GameStatus::stat_Matching);
    // The elapsed time starts afresh with each search, while the estimate beside it is a fixed 30
    // seconds that does not count down.
    m_fMatchingTimer = 0;
    m_Text_MatchingTimer_->SetText(TimerText(0));
    m_Text_EstimatedTimer_->SetText(TimerText(EstimatedSeconds));
    ShowView(m_Panel_Match_);
}

void UIMatch::OnWaitReady()
{
    GameManager::Instance().OnGameStatusChange(GameStatus::stat_Ready);
    ShowView(m_Panel_Success_);
    m_Text_MyName_->SetPlainText(LocalPlayer().m_sNickName);
    // The own side is filled before the opponent is looked up, so a missing opponent leaves only
    // the right side unfilled.
    ShowLineUp(*m_Panel_Success_->Find("Panel_Left"), LocalPlayer());

    const auto opponent = DataManager::Instance().m_OpponentInfo;
    if (!opponent)
        return Log::Warning("The match has no opponent to show");
    m_Text_OppName_->SetPlainText(opponent->m_sNickName);
    ShowLineUp(*m_Panel_Success_->Find("Panel_Right"), *opponent);
}

// Does not switch the view: the title and timer belong to the success panel, which OnWaitReady
// shows. The 3 seconds are only for display.
void UIMatch::OnWaitGameBegin()
{
    GameManager::Instance().OnGameStatusChange(GameStatus::stat_WaitBegin);
    m_Text_Title_->SetText("等待游戏开始");
    m_fBeginTimer = BeginSeconds;
    m_Text_BeginTimer_->SetText(TimerText(BeginSeconds));
    Utility::SetActive(m_Text_BeginText_, true);
    Utility::SetActive(m_Text_BeginTimer_, true);
}

void UIMatch::OnRestart()
{
    // Only sends the request; the matching view appears when OnMatching is called.
    SendGameOp(GameOp::StartMatching);
}

void UIMatch::OnMyReady()
{
    Log::Debug("我方准备");
}

void UIMatch::OnOpponetReady()
{
    Log::Debug("对方准备");
}

void UIMatch::OnGameStart(const packetw2c_game_op_notify& resp)
{
    Log::Info("游戏开始 开始摆放: 当前回合玩家座位号:{0}", resp.srcplayer().playerindex());
    SceneKit::Instance().AllowSceneActivation();
    GameManager& game = GameManager::Instance();
    game.OnGameStatusChange(GameStatus::stat_PutChess);
    // The remaining time from the message becomes the value that the HUD's placement countdown
    // counts down.
    game.m_fPutChessTimer = static_cast<float>(resp.srcplayer().remainturntime());
}

void UIMatch::_OnLoadProgressChange(int seatIndex, int progress)
{
    // Only the opponent's bar would be left for a seat that is not at the table.
    if (!DataManager::Instance().FindBySeat(seatIndex))
        return Log::Warning("Load progress came for seat {0}, which is not at the table", seatIndex);
    if (seatIndex == LocalPlayer().m_iSeatIndex)
        ShowProgress(*m_Slider1_, *m_Text_Progress1_, progress);
    else
        ShowProgress(*m_Slider2_, *m_Text_Progress2_, progress);
}

void UIMatch::_OnGameStatusChange(GameStatus /*oldStat*/, GameStatus newStat, int /*param*/)
{
    // The statuses that this screen sets itself are broadcast under the same event name; only
    // stat_None means that the match is off.
    if (newStat == GameStatus::stat_None)
        LeaveForLobby("匹配失败 取消匹配...", {});
}

void UIMatch::OnPlayerOffline()
{
    // Unlike a failed match, this hands the lobby StillMatching.
    LeaveForLobby("对方离线，重新匹配...", {UIIndex::StillMatching});
}

void UIMatch::LeaveForLobby(const std::string& reason, const PanelArgs& lobbyArgs)
{
    UIPanelManager& panels = UIPanelManager::Instance();
    panels.ShowJumpNotice(true, reason);
    // First, so that this screen does not hear the statuses that the lobby sets.
    RemoveSelf();
    // From here on no member is used, because the panel has been removed. The manager is a
    // singleton, and the arguments belong to the caller.
    panels.Open("UIIndex", lobbyArgs);
    panels.Show("UITop");
}

} // namespace hexleap
