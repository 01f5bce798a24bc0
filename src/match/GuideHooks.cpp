#include "match/GuideHooks.h"

#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/Grid3D.h"
#include "framework/DelayUtility.h"
#include "framework/config/ExcelDataManager.h"
#include "match/AnimationManager.h"
#include "match/GameController.h"
#include "match/GameManager.h"
#include "online/net/Requests.h"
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
constexpr int FoodItem = 10004;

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

// The script cannot follow a move that it did not ask for, and the board is within reach between its pages and through
// their holes. So while it runs, asking for no cell allows none.
bool Allows(Int3 required, Int3 cell)
{
    return required == GuideController::NoCell ? !Script() : required == cell;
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

// Placing and the first step, by where the taught dragon stands after a rejoin.
void ResumeFirstSteps(UIGuide_Game& script, const Grid3D& grid)
{
    if (script.IsOnPage(UIGuide_Game::DragPage) && grid.GetChess(UIGuide_Game::PlacedTile))
        return GuideHooks::OnPlaceSwapped();
    if (!script.IsOnPage(UIGuide_Game::FirstMovePage))
        return;

    if (GameManager::Instance().m_GameStatus == GameStatus::stat_PutChess)
        SendGameOp(GameOp::ClaimGuideGift);
    if (!RemovePointer())
        return;
    if (grid.GetChess(LessonTile))
        script.ShowNext();
    else
        script.AskForFirstMove();
}

} // namespace

bool GuideHooks::IsRunning()
{
    return !GuideController::Instance().HasComplete;
}

bool GuideHooks::AllowsChess(Int3 pieceIndex)
{
    return Allows(GuideController::Instance().m_GuideStart, pieceIndex);
}

bool GuideHooks::AllowsTile(Int3 tileIndex)
{
    return Allows(GuideController::Instance().m_GuideEnd, tileIndex);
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

// The result screen ends the script, so one that is still open belongs to a match that was called off. It would block
// the lobby; the tutorial starts over instead.
void GuideHooks::OnMatchLeft()
{
    if (const Ref<UIGuide_Game> script = Script())
    {
        UIPanelManager::Instance().Remove(script);
        GuideController::Instance().Reset();
    }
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
    // It was the oldest result when it was held back.
    m_ResultMsgList.emplace_front(std::move(move));
    _OnAnimationEnd();
    GuideHooks::ForgetHeldMove();
}

// A rejoin drops the selection and every result that was on its way. The script would wait for them for ever, and the
// tutorial has no menu to leave by.
void GameController::_ResumeGuide()
{
    const Ref<UIGuide_Game> script = Script();
    const Ref<Grid3D> grid = m_Grid();
    if (!script || !grid)
        return;
    m_LastSelectCell = grid->GetChess(LessonTile);
    ResumeFirstSteps(*script, *grid);

    if (script->IsOnPage(UIGuide_Game::OpponentMovePage) && GameManager::Instance().IsMyTurn())
        script->ShowNext();
    if (const GuideController& guide = GuideController::Instance();
        guide.CurStep == GuideController::ItemStep && !guide.hasReceived)
        SendGameOp(GameOp::ClaimGuideItem);
    if (script->IsOnPage(UIGuide_Game::ChooseItemPage) || script->IsOnPage(UIGuide_Game::FeedPage))
        _ResumeFeeding(*script);
    if (script->IsOnPage(UIGuide_Game::LastPage))
        _OnSelectChess(m_LastSelectCell);
}

// The list of items has closed and cannot be opened again, so the food is chosen for the player.
void GameController::_ResumeFeeding(UIGuide_Game& script)
{
    const auto& bag = LocalPlayer().m_ItemList;
    if (const auto food = bag.find(FoodItem); food == bag.end() || food->second->m_iItemCount <= 0)
        return script.ShowNext();
    _OnUseItem(ExcelDataManager::ExcelM_ItemFunctionCFGs().GetById(FoodItem), 0);
    RequireLessonTile();
    GuideHooks::ShowPointer(LessonTile, LessonTile);
}

} // namespace hexleap
