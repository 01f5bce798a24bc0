#include "match/GuideHooks.h"

#include "board/BoardCell.h"
#include "board/Grid3D.h"
#include "framework/DelayUtility.h"
#include "match/AnimationManager.h"
#include "match/GameController.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"
#include "online/protocol/Messages.h"
#include "screens/UIPanelManager.h"
#include "screens/match/UIGame.h"
#include "screens/tutorial/GuideController.h"
#include "screens/tutorial/UIGuide_Game.h"

namespace hexleap
{
namespace
{

constexpr Int3 LessonTile = UIGuide_Game::LessonTile;

Ref<UIGuide_Game> Script()
{
    return UIPanelManager::Instance().Get<UIGuide_Game>();
}

// Empty unless that page is the current one, shown or not.
Ref<UIGuide_Game> ScriptAt(int page)
{
    const Ref<UIGuide_Game> script = Script();
    return script && script->IsOnPage(page) ? script : nullptr;
}

Ref<BoardCell> TileUnder(Int3 index)
{
    const Ref<Grid3D> grid = BoardController::m_Grid();
    return grid ? grid->GetTile(index) : nullptr;
}

void RequireLessonTile()
{
    GuideController::Instance().m_GuideStart = PieceIndex(LessonTile);
    GuideController::Instance().m_GuideEnd = LessonTile;
}

// Frees the cells that were required. False when none were.
bool RemovePointer()
{
    GuideController& guide = GuideController::Instance();
    if (guide.m_GuideStart == GuideController::NoCell)
        return false;
    if (const Ref<BoardCell> tile = TileUnder(guide.m_GuideStart))
        tile->RemoveGuide();
    guide.m_GuideStart = guide.m_GuideEnd = GuideController::NoCell;
    return true;
}

void TurnPageAtTimelineEnd(int page)
{
    if (!ScriptAt(page))
        return;
    AnimationManager::Instance().AppendEndCallback([page] {
        if (const Ref<UIGuide_Game> script = ScriptAt(page))
            script->ShowNext();
    });
}

} // namespace

bool GuideHooks::IsRunning()
{
    return !GuideController::Instance().HasComplete;
}

bool GuideHooks::AllowsChess(Int3 pieceIndex)
{
    // The script cannot follow a move that it did not ask for, and the board can be reached between pages and through
    // their holes.
    const Int3 required = GuideController::Instance().m_GuideStart;
    return required == GuideController::NoCell ? !Script() : required == pieceIndex;
}

bool GuideHooks::AllowsTile(Int3 tileIndex)
{
    const Int3 required = GuideController::Instance().m_GuideEnd;
    return required == GuideController::NoCell || required == tileIndex;
}

void GuideHooks::ShowPointer(Int3 fromTile, Int3 toTile)
{
    if (const Ref<BoardCell> tile = TileUnder(fromTile))
        tile->ShowGuidePointer(toTile);
}

void GuideHooks::ShowPointerNextFrame(const Tracked& owner, Int3 tile)
{
    GameManager::Instance().m_isWaitReply = true;
    DelayUtility::Instance().AddDelay(owner, 0, [tile] {
        GameManager::Instance().m_isWaitReply = false;
        ShowPointer(tile, tile);
    });
}

void GuideHooks::OnPlaceSwapped()
{
    if (const Ref<UIGuide_Game> script = Script(); script && RemovePointer())
        script->ShowNext();
}

void GuideHooks::OnChessPressed(const Tracked& owner)
{
    if (!RemovePointer())
        return;
    RequireLessonTile();
    ShowPointerNextFrame(owner, LessonTile);
}

void GuideHooks::OnMovePlayed()
{
    if (!Script())
        return;
    TurnPageAtTimelineEnd(UIGuide_Game::OpponentMovePage);
    if (GameManager::Instance().IsMyTurn())
    {
        if (ScriptAt(UIGuide_Game::GiftPage))
            AnimationManager::Instance().AppendEndCallback([] { GuideController::Instance().SynItemStep(); });
    }
    else if (const Ref<UIGuide_Game> script = ScriptAt(UIGuide_Game::FirstMovePage))
    {
        script->ShowNext();
        if (const auto hud = UIPanelManager::Instance().Get<UIGame>())
            hud->StopAllTimer();
    }
    RemovePointer();
}

void GuideHooks::ForgetHeldMove()
{
    if (const Ref<UIGuide_Game> script = Script())
        script->EmptyMoveCallBack = nullptr;
}

void GuideHooks::OnFoodChosen()
{
    const Ref<UIGuide_Game> script = ScriptAt(UIGuide_Game::ChooseItemPage);
    if (!script)
        return;
    script->ShowNext();
    script->HideMask();
    RequireLessonTile();
    ShowPointer(LessonTile, LessonTile);
}

void GuideHooks::OnFoodSent()
{
    RemovePointer();
    if (const Ref<UIGuide_Game> script = ScriptAt(UIGuide_Game::FeedPage))
        script->HideDialogue();
}

void GuideHooks::OnFoodPlayed()
{
    TurnPageAtTimelineEnd(UIGuide_Game::FeedPage);
}

// The opponent's move waits while the page that announces it is being read.
bool GameController::_HoldBackForGuide(const packetw2c_game_op_notify& resp)
{
    const Ref<UIGuide_Game> script = ScriptAt(UIGuide_Game::OpponentMovePage);
    const auto& opponent = DataManager::Instance().m_OpponentInfo;
    if (!script || script->EmptyMoveCallBack || !script->CurDialogue->Current->IsActive() || !opponent ||
        !resp.has_srcplayer() || resp.srcplayer().playerindex() != opponent->m_iSeatIndex)
        return false;

    script->EmptyMoveCallBack = [self = Ref(this), move = std::make_shared<const packetw2c_game_op_notify>(resp)] {
        if (self)
            self->_ReleaseHeldMove(move);
    };
    return true;
}

void GameController::_ReleaseHeldMove(std::shared_ptr<const packetw2c_game_op_notify> move)
{
    m_MoveMsgList.push_front(std::move(move));
    _OnAnimationEnd();
    GuideHooks::ForgetHeldMove();
}

} // namespace hexleap
