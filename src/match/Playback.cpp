/*
 * Turns the results sent by the server into steps of the animation timeline. The lookups turn
 * seats, ids and coordinates into live players, pieces and tiles; a miss is logged and comes back
 * as null, and the callers skip that part. ShowSkill and ShowItem read a whole response and hand
 * its parts to the helpers, which wrap their work in Step and append it to the timeline. Buffs,
 * remaining times and the extra vitality restore are changed at once instead, so they are in place
 * before the queued steps have played.
 */
#include "match/Playback.h"

#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/GameLogic.h"
#include "framework/Log.h"
#include "framework/config/MatchRows.h"
#include "framework/kinds/BuffType.h"
#include "framework/kinds/ItemFunctionType.h"
#include "match/AnimationManager.h"
#include "online/net/Coords.h"
#include "online/player/DataManager.h"
#include "online/player/Saturate.h"
#include "online/protocol/Messages.h"

namespace hexleap::Playback
{
namespace
{

AnimationManager& Timeline()
{
    return AnimationManager::Instance();
}

// A step runs later, when the scene may have gone: it calls `action` with the objects only while all of them last.
template <class Action, class... Objects>
Callback<> Step(Action action, Objects&... objects)
{
    // Each object is held as a Ref and tested when the step runs. If one of several is gone the
    // whole step is skipped, so a swap is never played with one piece. Whatever `action` captures
    // itself is not tested, so it should hold plain values.
    return [action, ... refs = Ref<Objects>(&objects)] {
        if ((refs && ...))
            action(*refs...);
    };
}

// Appends both the turn to the cell and the return, for which the target is null. Callers add
// their moves or vitality steps afterwards and have no need to release the camera.
void FollowWithCamera(BoardController& board, Cell& cell)
{
    Timeline().AppendSwitchTargetAni(Step([](auto& view, Cell& seen) { view.SwitchCameraTarget(&seen); }, board, cell));
    Timeline().AppendSwitchTargetBackAni(Step([](auto& view) { view.SwitchCameraTarget(nullptr); }, board));
}

void TakeCost(ChessCell& chess, int cost)
{
    // A cost of zero or less adds neither the preview nor the loss.
    if (cost < 1)
        return;
    Timeline().AppendBeforeVitReduceAni(Step([cost](ChessCell& payer) { payer.OnBeforeVitCost(cost); }, chess));
    Timeline().AppendVitReduceAni(Step([cost](ChessCell& payer) { payer.OnVitPunish(cost); }, chess));
}

void GiveVitality(ChessCell& chess, int value)
{
    Timeline().AppendVitAddAni(Step([value](ChessCell& gainer) { gainer.OnVitRestore(value); }, chess));
}

// The defaults suit a move that scores for nobody, such as a push by an item.
void Hop(BoardController& board, ChessCell& chess, Int3 to, int seat = NoSeat, int score = 0)
{
    const auto hop = [=](auto& gctr, ChessCell& mover) { GameLogic::MoveChessOneStep(gctr, mover, to, seat, score); };
    Timeline().AppendMoveCellAni(Step(hop, board, chess));
}

// Serves both adding and removing: `change` is the ChessCell method to call for each buff. It is
// called at once, not on the timeline.
void ChangeChessBuffs(const RecordList<PlayerBuff>& players, void (ChessCell::*change)(int))
{
    for (const PlayerBuff& player : players)
    {
        const auto owner = PlayerWithID(player.playerid());
        for (const BuffInfo& info : player.chessbuffs())
            if (const Ref<ChessCell> chess = owner ? ChessOf(*owner, info.chessdyid()) : nullptr)
                for (const OneBuff& buff : info.buffs())
                    (*chess.*change)(buff.buffid());
    }
}

void ChangeTileBuffs(const RecordList<GridBuff>& tiles, void (BoardCell::*change)(int, int))
{
    for (const GridBuff& entry : tiles)
        if (const Ref<BoardCell> tile = TileAt(ToCoord({entry.x(), TileLayer, entry.y()})))
            for (const OneBuff& buff : entry.buffs())
                (*tile.*change)(buff.buffid(), buff.camp());
}

// A charge ends in one of two ways. If it knocks a piece back, both pieces are moved by one step
// of the timeline; otherwise the charger alone hops to the stop cell.
void ShowCharge(BoardController& board, ChessCell& user, const ResultStrike& strike, int seat, int score)
{
    Log::Debug("使用横冲直撞返回 使用技能棋子:{0} 击退:{1} 被撞物体:{2} {3} 棋子最终停留:{4} {5}", user.GetUID(),
               strike.canback(), strike.strikex(), strike.strikey(), strike.stopx(), strike.stopy());
    const Int3 struckAt{strike.strikex(), PieceLayer, strike.strikey()};
    // The struck cell is searched only if canback is set, so a charge that knocks nothing back
    // logs no missing piece. If canback is set but no piece is found there, the plain hop is shown
    // instead.
    const Ref<ChessCell> struck = strike.canback() ? ChessAt(ToCoord(struckAt)) : nullptr;
    if (!struck)
    {
        Hop(board, user, {strike.stopx(), TileLayer, strike.stopy()}, seat, score);
        return;
    }

    const Int3 step = StepTowards(user.GetIndex(), struckAt);
    // With the charger at x 2, z 5 and the struck piece at x 5, z 5, the step is (1, 0, 0) and the
    // cell behind is x 6, z 5. The step has no height, so the result stays on the piece layer.
    const Int3 behind = struckAt + step;
    Log::Debug("横冲直撞撞退 向量:{0} {1} 原:{2} {3} 后:{4} {5}", step.x, step.z, struckAt.x, struckAt.z, behind.x,
               behind.z);
    const auto knockBack = [=](auto& gctr, ChessCell& charger, ChessCell& victim) {
        GameLogic::MoveChessOneByOne(gctr, charger, victim, behind, seat, score);
    };
    Timeline().AppendMoveCellAni(Step(knockBack, board, user, *struck));
}

void ShowPush(BoardController& board, const UseItemMove& move)
{
    const Ref<ChessCell> chess = ChessAt(move.src());
    if (!chess || !move.has_dst())
        return;
    FollowWithCamera(board, *chess);
    Hop(board, *chess, ToTileIndex(move.dst()));
}

void ShowSwap(BoardController& board, const UseItemMove& move)
{
    const Ref<ChessCell> first = ChessAt(move.src());
    const Ref<ChessCell> second = move.has_dst() ? ChessAt(move.dst()) : nullptr;
    // Both pieces are looked up before anything is queued, so a failed swap leaves no camera steps
    // behind.
    if (!first || !second)
        return;
    FollowWithCamera(board, *first);
    const auto swap = [](auto& gctr, ChessCell& one, ChessCell& other) {
        GameLogic::MoveSwitchChess(gctr, one, other, NoSeat, 0, NoSeat, 0);
    };
    Timeline().AppendMoveCellAni(Step(swap, board, *first, *second));
}

// The record's `src` is no cell here: it holds the piece's id and its gain.
void ShowFeeding(BoardController& board, const PlayerData& user, const UseItemMove& move)
{
    const Ref<ChessCell> chess = ChessOf(user, move.src().x());
    if (!chess)
        return;
    FollowWithCamera(board, *chess);
    GiveVitality(*chess, move.src().y());
}

void ShowRotation(BoardController& board, const packetw2c_use_item_rep& resp)
{
    // A missing center costs only the camera steps; the rotation is still queued.
    if (const Ref<BoardCell> center = TileAt(resp.resrotate().center()))
        FollowWithCamera(board, *center);
    // Copies the whole response, because the lambda runs later and the caller's message may be
    // gone by then.
    const auto rotate = [resp](BoardController& gctr) {
        GameLogic::RotateChess(gctr, resp.resrotate().rotatelist(), resp.srcplayer(), resp.opptplayer());
    };
    Timeline().AppendMoveCellAni(Step(rotate, board));
    for (const ClockRotateItem& entry : resp.resrotate().rotatelist())
        if (const Ref<ChessCell> chess = entry.has_src() ? ChessAt(entry.src()) : nullptr)
            TakeCost(*chess, entry.phycost());
    // Pieces may have turned onto scoring tiles, or off them.
    if (const Ref<Grid3D> grid = BoardController::m_Grid())
        Timeline().AppendEndCallback(Step([](Grid3D& map) { map.InitScoreBoardCell(); }, *grid));
}

void ShowAimedItem(BoardController& board, const PlayerData& user, int function, const UseItemMove& move)
{
    switch (function)
    {
    case ItemFunctionType::Select_Neighbour_Empty_Board:
    case ItemFunctionType::Select_Empty_Chess_WithoutScore:
        return ShowPush(board, move);
    case ItemFunctionType::Select_Self_And_Other_Chess:
        return ShowSwap(board, move);
    case ItemFunctionType::Select_Self_Chess:
        return ShowFeeding(board, user, move);
    case ItemFunctionType::Select_Empty_Chess:
        // Takes effect at once and adds no step to the timeline.
        if (const Ref<ChessCell> chess = ChessAt(move.src()))
            chess->OnAddBuff(BuffType::Buff_Frozen);
        break;
    default:
        break;
    }
}

} // namespace

std::shared_ptr<PlayerData> PlayerInSeat(int seat)
{
    auto player = DataManager::Instance().FindBySeat(seat);
    if (!player)
        Log::Warning("Nobody sits in seat {0}", seat);
    return player;
}

std::shared_ptr<PlayerData> PlayerWithID(int playerID)
{
    auto player = DataManager::Instance().FindByPlayerID(playerID);
    if (!player)
        Log::Warning("Player {0} is not in this match", playerID);
    return player;
}

std::shared_ptr<PlayerData> SourceOf(const packetw2c_game_op_notify& notice)
{
    // Without a source the lookup uses NoSeat. Reading the absent record would give protobuf's
    // default index of 0, which could be taken for a real seat.
    return PlayerInSeat(notice.has_srcplayer() ? notice.srcplayer().playerindex() : NoSeat);
}

Ref<ChessCell> ChessOf(const PlayerData& owner, int unionID)
{
    const Ref<Grid3D> grid = BoardController::m_Grid();
    // The id is searched within the owner's team. Having no grid gives null too, so the warning
    // below can also mean that there is no board.
    const Ref<ChessCell> chess = grid ? grid->GetChessByUID(owner.m_iTeamID, unionID) : nullptr;
    if (!chess)
        Log::Warning("Team {0} has no piece {1}", owner.m_iTeamID, unionID);
    return chess;
}

Ref<ChessCell> ChessAt(const CoordChess& cell)
{
    const Ref<Grid3D> grid = BoardController::m_Grid();
    const Ref<ChessCell> chess = grid ? grid->GetChess(ToPieceIndex(cell)) : nullptr;
    if (!chess)
        Log::Warning("No piece stands at {0} {1}", cell.x(), cell.y());
    return chess;
}

Ref<BoardCell> TileAt(const CoordChess& cell)
{
    const Ref<Grid3D> grid = BoardController::m_Grid();
    const Ref<BoardCell> tile = grid ? grid->GetTile(ToTileIndex(cell)) : nullptr;
    if (!tile)
        Log::Warning("There is no tile at {0} {1}", cell.x(), cell.y());
    return tile;
}

Int3 StepTowards(Int3 from, Int3 to)
{
    // Each difference of two comparisons is 1, 0 or -1: from z 5 to z 3 it is 0 - 1 = -1. Equal
    // cells give a zero step, and cells off a common line give a diagonal one.
    return {(to.x > from.x) - (to.x < from.x), 0, (to.z > from.z) - (to.z < from.z)};
}

void StoreTimes(const PInfo& info)
{
    if (!PlayerInSeat(info.playerindex()))
        return;
    DataManager::Instance().UpdatePlayerDataBySeatID(info.playerindex(), AttrType::ThinkTime, info.remainthinktime());
    DataManager::Instance().UpdatePlayerDataBySeatID(info.playerindex(), AttrType::RoundTime, info.remainturntime());
}

void EndBuffs(const packetw2c_game_op_notify& notice)
{
    ChangeChessBuffs(notice.buffs(), &ChessCell::OnRemoveBuff);
    ChangeTileBuffs(notice.gridbuffs(), &BoardCell::OnRemoveBuff);
}

void StoreScore(const PInfo& info)
{
    const auto player = PlayerInSeat(info.playerindex());
    // The comparison is made now, but the new score is stored only when the timeline ends. The
    // callback keeps the seat and the number, not the player, and looks the player up again
    // through DataManager.
    if (!player || player->m_iScore == info.score())
        return;
    Timeline().AppendEndCallback([seat = info.playerindex(), score = info.score()] {
        DataManager::Instance().UpdatePlayerDataBySeatID(seat, AttrType::Score, score);
    });
}

void Punish(const PlayerData& owner, const RecordList<DeductionChess>& deductions, bool withPreview)
{
    static constexpr const char* Caption = "占领惩罚";
    for (const DeductionChess& deduction : deductions)
    {
        // A missing piece is passed over and the remaining deductions are still shown.
        const Ref<ChessCell> chess = ChessOf(owner, deduction.chessdyid());
        if (!chess)
            continue;
        const int loss = deduction.deductphyvalue();
        // Built once and queued in one of two places: with the preview if there is one, otherwise
        // together with the loss itself.
        const Callback<> caption = Step([](ChessCell& sitter) { sitter.ShowEffectText(Caption); }, *chess);
        Timeline().AppendVitPunishAni(Step([loss](ChessCell& sitter) { sitter.OnVitPunish(loss); }, *chess));
        if (withPreview)
        {
            Timeline().AppendBeforeVitPunishAni(
                Step([loss](ChessCell& sitter) { sitter.OnBeforeVitCost(loss); }, *chess));
            Timeline().AppendBeforeVitPunishAni(caption);
        }
        else
            Timeline().AppendVitPunishAni(caption);
    }
}

void ShowSkill(BoardController& board, const PlayerData& owner, ChessCell& user, const packetw2c_use_skill_rep& resp)
{
    FollowWithCamera(board, user);
    TakeCost(user, resp.costphy());
    for (const int unionID : resp.resavestrength().heroid())
        if (const Ref<ChessCell> chess = ChessOf(owner, unionID))
            GiveVitality(*chess, resp.resavestrength().value());
    for (const int unionID : resp.resstrengthrestore().heroid())
        if (const Ref<ChessCell> chess = ChessOf(owner, unionID))
            AddSaturating(chess->m_iVitRestoreEx, resp.resstrengthrestore().value());

    const int seat = resp.has_srcplayer() ? resp.srcplayer().playerindex() : NoSeat;
    // An absent source reads as protobuf's default record, so the score is 0 and goes with NoSeat.
    const int score = resp.srcplayer().score();
    if (resp.has_ressmallmove())
        Hop(board, user, {resp.ressmallmove().x(), TileLayer, resp.ressmallmove().y()}, seat, score);
    if (resp.has_resstrike())
        ShowCharge(board, user, resp.resstrike(), seat, score);
    ChangeChessBuffs(resp.buffs(), &ChessCell::OnAddBuff);
}

void ShowItem(BoardController& board, const PlayerData& user, const M_ItemFunctionCFG& item,
              const packetw2c_use_item_rep& resp)
{
    // The item's function picks the branch before the response is read. A rotation item without a
    // resrotate record falls through to the last branch, where ShowAimedItem has no case for it
    // and shows nothing. An absent resmove has no `src` either, so such a response adds no steps.
    if (item.Function == ItemFunctionType::Select_Empty_Board_WitoutScore)
        ChangeTileBuffs(resp.resgridbuffs(), &BoardCell::OnAddBuff);
    else if (item.Function == ItemFunctionType::Select_Any_Board_RoundChess && resp.has_resrotate())
        ShowRotation(board, resp);
    else if (resp.resmove().has_src())
        ShowAimedItem(board, user, item.Function, resp.resmove());
}

} // namespace hexleap::Playback
