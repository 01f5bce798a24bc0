// What the match controller tells the screens.
#include "match/GameController.h"

#include "board/ChessCell.h"
#include "framework/Const.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/config/FindRow.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"
#include "online/player/Saturate.h"
#include "screens/UIPanelManager.h"
#include "screens/match/UIBattle.h"
#include "screens/match/UIGame.h"

namespace hexleap
{
namespace
{

// Rows of M_LanguageCFG.
constexpr int MyNotMovedText = 15;
constexpr int OppNotMovedText = 16;
constexpr int WarningOutline = 3;

} // namespace

void GameController::_OnShowOperation()
{
    // Both aims are dropped before the panel is looked for, so this happens even if there is no
    // panel to show.
    m_CurSkillCFG_ = nullptr;
    m_CurItemStep.cfg = nullptr;

    UIPanelManager& panels = UIPanelManager::Instance();
    // The panel is fetched again after opening and may still be missing. _ShowSkillsOf and
    // _AfterUse use the pointer stored here and do nothing when it is null.
    if (!panels.Get<UIBattle>())
        panels.Open<UIBattle>();
    m_UIBattle_ = panels.Get<UIBattle>();
    if (!m_UIBattle_)
        return;
    if (GameManager::Instance().IsMyTurn())
        m_UIBattle_->OnShowPanel();
    else
        m_UIBattle_->Hide();
}

void GameController::_ShowSkillsOf(Ref<ChessCell> chess) const
{
    if (m_UIBattle_)
        m_UIBattle_->OnSelectChess(chess);
}

void GameController::_AfterUse(EventType kind) const
{
    if (m_UIBattle_ && kind == EventType::TypeEvent_UseSkill)
        m_UIBattle_->AfterUseSkill();
    else if (m_UIBattle_)
        m_UIBattle_->AfterUseItem();
}

void GameController::_ShowNotice(const std::string& text)
{
    UIPanelManager::Instance().ShowNotice(text);
}

void GameController::_WarnOfNotMoving(PlayerData& mover)
{
    // Counts even when no text is shown below.
    AddSaturating(mover.m_iNotMoveCount, 1);
    // Compares addresses, so the mover has to be the very object that LocalPlayer refers to; a
    // copy would get the opponent's text.
    const int textID = &mover == &LocalPlayer() ? MyNotMovedText : OppNotMovedText;
    const M_LanguageCFG* text = FindRow(ExcelDataManager::ExcelM_LanguageCFGs(), textID);
    // The warning stops one short of the limit: with a FailRound of 3 it appears for the counts 1
    // and 2, but not for 3.
    if (text && mover.m_iNotMoveCount < Const::Get().FailRound)
        UIPanelManager::Instance().ShowFlashNotice(Format(text->Content, mover.m_iNotMoveCount), WarningOutline,
                                                   Color::Black());
}

void GameController::_ShowSurrender(int seatIndex)
{
    if (const auto hud = UIPanelManager::Instance().Get<UIGame>())
        hud->OnPlayerSurrender(seatIndex);
}

void GameController::_OpenHud()
{
    UIPanelManager::Instance().Open<UIGame>();
}

void GameController::_OnBalance(int index, int startLv, int startExp, int endLv, int endExp)
{
    // Decided before ClearGameData, which also clears the DataManager's data of the match. The
    // levels and experience come in as arguments and are not affected by it.
    const bool won = index == LocalPlayer().m_iSeatIndex;
    GameManager::Instance().ClearGameData();
    UIPanelManager::Instance().Open("UIBalance", {won, startLv, startExp, endLv, endExp});
}

void GameController::_ReturnToLobby(int param)
{
    UIPanelManager& panels = UIPanelManager::Instance();
    for (const char* panel : {"UIBalance", "UIBattle", "UIGuideHelp", "UIGameSetting"})
        panels.Remove(panel);
    panels.Open("UIIndex", {param});
    panels.Open("UITop");
    panels.StopAllNotice();
}

} // namespace hexleap
