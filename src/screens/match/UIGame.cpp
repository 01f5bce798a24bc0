/*
 * Runs the match's display: scores, names, times, round count, turn marks, placement bar and emoji
 * button. Init finds the controls and registers the listeners, and DoOpen fills the display from
 * the current state, so it can also open in the middle of a match. From then on
 * _OnGameStatusChange leads to the start of placement, the start of play, the wait for the result
 * or the exit. OnStartPutChess and OnGameStart may return early and rely on being called again, by
 * the camera's intro and by the tutorial.
 */
#include "screens/match/UIGame.h"

#include "engine/core/Time.h"
#include "framework/Log.h"
#include "framework/Messenger.h"
#include "framework/utility/Controls.h"
#include "match/CameraController.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"
#include "screens/UIPanelManager.h"
#include "screens/match/UIGameSetting.h"
#include "screens/match/UIGuideHelp.h"
#include "screens/tutorial/GuideController.h"
#include "screens/tutorial/UIGuide_Game.h"

namespace hexleap
{

void UIGame::Init()
{
    m_PanelType = UIPanelType::Normal;
    _AddEventListener();

    m_Mask_ = Find("Mask");
    m_Btn_Emoji_ = Find<Toggle>("Btn_Emoji");
    m_EmojiList_ = m_Btn_Emoji_->Find("EmojiList");
    m_EmojiButtonPrefab_ = m_EmojiList_->Find("EmojiButton");
    Utility::SetActive(m_Btn_Emoji_, false);

    m_Panel_Middle_ = MiddlePanel::FindIn(*Find("GameInfo/MiddlePanel"));
    m_Panel_Left_ = SidePanel::FindIn(*Find("GameInfo/LeftPanel"));
    m_Panel_Right_ = SidePanel::FindIn(*Find("GameInfo/RightPanel"));
    Btn_Setting = Find<Button>("Setting/Btn_Set");
    Btn_Help = Find<Button>("Setting/Btn_Help");
    _AddClickEvent();
}

void UIGame::DoOpen(const PanelArgs& /*args*/)
{
    m_Mask_->SetActive(false);
    const DataManager& data = DataManager::Instance();
    // Either player may be absent; then that side keeps its texts.
    for (const auto& player : {data.m_PlayerInfo, data.m_OpponentInfo})
        for (const AttrType type : {AttrType::NickName, AttrType::RoundTime, AttrType::ThinkTime, AttrType::Score})
            if (player)
                ShowAttribute(*player, type);
    ShowRoundCount();

    const GameManager& game = GameManager::Instance();
    if (game.m_GameStatus == GameStatus::stat_Gameing)
        ShowTurn(game.IsMyTurn());
    // During placement InitEmojiBtn is left to OnGameStart, and the button stays hidden as Init
    // set it.
    if (game.m_GameStatus == GameStatus::stat_PutChess)
        OnStartPutChess();
    else
    {
        InitEmojiBtn();
        Utility::SetCanvasGroupActive(m_Panel_Middle_.panel_putChess, false);
    }

    Find<Text>("Setting/Image/Text_Task")
        ->SetText(GuideController::Instance().HasComplete ? Const::Get().Text_WinCondition
                                                          : Const::TEXT::Text_NewPlayerWinCondition);
    m_Btn_Emoji_->SetOn(false);
    UpdateTimer();
}

void UIGame::DoClose()
{
    _RemoveEventListener();
    StopAllTimer();
}

void UIGame::DoUpdate()
{
    if (GuideController::Instance().PauseGame || GameManager::Instance().m_GameStatus != GameStatus::stat_Gameing)
        return;
    // Repeated on each frame of play, so a banner callback from OnStartPutChess that runs late
    // cannot leave the placement bar on screen.
    Utility::SetCanvasGroupActive(m_Panel_Middle_.panel_putChess, false);
    // The item lines fade by elapsed time, not by frames: half a second takes half of
    // TextFadeSpeed off the alpha at any frame rate.
    for (const Ref<CanvasGroup>& line : {m_Panel_Left_.text_useItem, m_Panel_Right_.text_useItem})
        line->SetAlpha(line->Alpha() - Const::TextFadeSpeed * Time::Delta());
}

void UIGame::_AddEventListener()
{
    // A second call would otherwise leave each handler registered twice.
    _RemoveEventListener();
    Messenger::AddListener(EventName::OnGameStatusChange, *this, &UIGame::_OnGameStatusChange);
    Messenger::AddListener(EventName::OnGameUIEvent, *this, &UIGame::_OnGameUIEvent);
    Messenger::AddListener(EventName::OnPlayerAttrChange, *this, &UIGame::_OnPlayerAttrChange);
    Messenger::AddListener(EventName::OnReconnected, *this, [this](const auto& /*reply*/) { _OnReconnected(); });
}

void UIGame::_RemoveEventListener()
{
    Messenger::RemoveListener(EventName::OnGameStatusChange, *this);
    Messenger::RemoveListener(EventName::OnGameUIEvent, *this);
    Messenger::RemoveListener(EventName::OnPlayerAttrChange, *this);
    Messenger::RemoveListener(EventName::OnReconnected, *this);
}

void UIGame::_AddClickEvent()
{
    // Settings stay shut during the tutorial and while the result is awaited; Help below is held
    // back only by the tutorial.
    OnClick(Btn_Setting, [] {
        if (GuideController::Instance().HasComplete &&
            GameManager::Instance().m_GameStatus != GameStatus::stat_WaitBalance)
            UIPanelManager::Instance().Open<UIGameSetting>();
    });
    OnClick(Btn_Help, [] {
        if (GuideController::Instance().HasComplete)
            UIPanelManager::Instance().Open<UIGuideHelp>();
    });
    m_Btn_Emoji_->onValueChanged.Set(*this, [this](bool on) { OnEmojiToggled(on); });
}

void UIGame::_OnGameStatusChange(GameStatus oldStat, GameStatus newStat, int /*param*/)
{
    // Only the step from placement to play counts as a start. A change to stat_Gameing from
    // another status matches no branch, so the opening banner is not played for it.
    if (oldStat == GameStatus::stat_PutChess && newStat == GameStatus::stat_Gameing)
        OnGameStart();
    else if (newStat == GameStatus::stat_None)
        _OnGameExit();
    else if (newStat == GameStatus::stat_PutChess)
        OnStartPutChess();
    else if (newStat == GameStatus::stat_WaitBalance)
        _OnWaitBalance();
}

void UIGame::OnStartPutChess()
{
    UpdateTimer();
    // The camera's intro calls again when the board is in view.
    const Ref<CameraController> camera = GameManager::Instance().m_CameraController;
    // The timer has been updated by now, but the banner and the bar wait for the second call.
    if (!camera || !camera->hasInitCamera)
        return;

    Log::Info("显示布阵UI");
    const Ref<CanvasGroup> bar = m_Panel_Middle_.panel_putChess;
    // The callback holds its own reference to the bar, so it does not depend on this call still
    // running.
    ShowBanner(ParticleType::StatePutChess, [bar] { Utility::SetCanvasGroupActive(bar, true); });
    ShowPlacementTime();
    // While the tutorial's page exists, the bar is shown without its countdown.
    if (UIPanelManager::Instance().Get<UIGuide_Game>())
    {
        bar->Find("image1")->SetActive(false);
        bar->Find("Text_Timer")->SetActive(false);
    }
}

void UIGame::OnGameStart()
{
    // The tutorial calls again when its page has been read.
    const Ref<UIGuide_Game> guide = UIPanelManager::Instance().Get<UIGuide_Game>();
    if (!GuideController::Instance().HasComplete && guide && guide->IsShowingPage(UIGuide_Game::FirstMovePage))
        return;

    Log::Info("游戏开始动画");
    // The display is brought up to date here and not before the check above, so a start that was
    // put off reads the state at the second call.
    ShowRoundCount();
    InitEmojiBtn();
    ShowBanner(ParticleType::StateGameBegin);
    Log::Info("隐藏布阵UI");
    Utility::SetCanvasGroupActive(m_Panel_Middle_.panel_putChess, false);
    ShowTurn(GameManager::Instance().IsMyTurn());
    UpdateTimer();
}

void UIGame::_OnGameExit()
{
    UpdateTimer();
    RemoveSelf();
}

void UIGame::_OnWaitBalance()
{
    UpdateTimer();
    // Disabling the toggle does not close a list that is already open, so that is done separately.
    m_Btn_Emoji_->SetEnabled(false);
    ShowEmojiList(false);
}

void UIGame::_OnPlayerAttrChange(int playerID, AttrType type)
{
    // An id that belongs to neither player is ignored.
    if (const auto player = DataManager::Instance().FindByPlayerID(playerID))
        ShowAttribute(*player, type);
}

void UIGame::ShowAttribute(const PlayerData& player, AttrType type) const
{
    // The local player is shown on the left, whoever else on the right, whatever their seats are.
    const bool isMine = player.m_iPlayerID == LocalPlayer().m_iPlayerID;
    const SidePanel& side = isMine ? m_Panel_Left_ : m_Panel_Right_;
    const Ref<Text> score = isMine ? m_Panel_Middle_.text_leftScoe : m_Panel_Middle_.text_rightScoe;
    switch (type)
    {
    case AttrType::Score:
        return score->SetText(std::to_string(player.m_iScore));
    case AttrType::NickName:
        return side.text_playerName->SetPlainText(player.m_sNickName);
    case AttrType::RoundTime:
        return side.text_roundTime->SetText(Format("{0}", player.m_fRoundTime));
    case AttrType::ThinkTime:
        return side.text_thinkTime->SetText(Format("{0}", player.m_fThinkTime));
    // Attributes without a text of their own end here, such as Item, which UIBattle handles.
    default:
        return;
    }
}

// Turns 1 and 2 give round 1, turn 3 gives (3 + 1) / 2 = 2, and 0 gives 0. The sum is made in 64
// bits so that adding 1 to the largest int cannot overflow.
int UIGame::ShowRoundCount() const
{
    // A round is one turn of each player.
    const int round = static_cast<int>((int64_t{GameManager::Instance().m_iRoundCount} + 1) / 2);
    m_Panel_Middle_.text_roundCount->SetText(std::to_string(round));
    return round;
}

void UIGame::ShowTurn(bool isMine) const
{
    // The two calls get opposite values, so exactly one side is marked as moving.
    m_Panel_Left_.ShowTurn(isMine);
    m_Panel_Right_.ShowTurn(!isMine);
}

const SidePanel& UIGame::SideOf(int seatIndex) const
{
    // Goes by seat, where ShowAttribute goes by player id. Any seat but the local player's gives
    // the right side, even one that nobody holds.
    return seatIndex == LocalPlayer().m_iSeatIndex ? m_Panel_Left_ : m_Panel_Right_;
}

} // namespace hexleap
