/*
 * Carries out the use of an item. UseItem checks the turn, the cool-down, the one item per turn
 * and the stock, then ApplyItem picks the effect by the row's Function. An effect makes all its
 * tests before it changes the board, because nothing is undone after an error. The item is paid
 * for once its effect has succeeded, and Conclude sends the reply and, after a rotation, ends the
 * turn.
 */
#include "standin/match/Match.h"

#include "framework/kinds/BuffType.h"
#include "framework/kinds/ItemFunctionType.h"
#include "standin/Wire.h"

#include <ranges>

namespace hexleap::standin
{

namespace
{
// Two cells apart is still allowed; at 3 ChangePlaces answers e_rmt_not_adj_grid.
constexpr int ChangePlacesRange = 2;

// A template because it fills both the reply's resmove and the ClockRotateItem of a rotation.
template <class Record>
void SetCells(Record* record, Hex src, Hex dst)
{
    SetCell(record->mutable_src(), src);
    SetCell(record->mutable_dst(), dst);
}
} // namespace

int Match::UseItem(int seat, const ItemUse& use)
{
    if (const int result = CheckTurn(seat); result != e_rmt_success)
        return result;
    Seat& user = m_seats[seat];
    const M_ItemFunctionCFG* item = FindRow(m_content.matchItems, use.item);
    // EndTurn erases entries that reach 0, so being in the map is enough.
    if (user.coolDowns.contains(use.item))
        return e_rmt_cding;
    if (m_usedItem)
        return e_rmt_using;
    if (!item || user.account->Count(use.item) < 1)
        return e_rmt_item_not_enough;
    packetw2c_use_item_rep reply;
    if (const int result = ApplyItem(*item, use, reply); result != e_rmt_success)
        return result;

    // From here on nothing may fail, as the board has already changed.
    m_usedItem = true;
    user.account->Take(use.item, 1);
    // EndTurn counts this down at the end of each of the user's turns, the current one included,
    // so a CD of 3 blocks the item for the next two. It must be set before Conclude, which may end
    // the turn at once.
    if (item->CD > 0)
        user.coolDowns[use.item] = item->CD;
    reply.set_itemid(use.item);
    // Only Rotate fills this field, so its presence tells that the item ends the turn.
    const bool rotated = reply.has_resrotate();
    AllowForPlayback(Playback::Banner + Playback::Gain + (rotated ? Playback::Cost : 0));
    Conclude(reply, rotated);
    return e_rmt_success;
}

int Match::ApplyItem(const M_ItemFunctionCFG& item, const ItemUse& use, packetw2c_use_item_rep& reply)
{
    // The same id is looked up on both sides, and the kind of item decides which result is used.
    // Either may be null, which the effects test for themselves.
    Piece* own = m_board.Find(TeamOfSeat(m_turn), use.unionId);
    Piece* enemy = m_board.Find(TeamOfSeat(OtherSeat(m_turn)), use.unionId);
    switch (item.Function)
    {
    case ItemFunctionType::Select_Empty_Board_WitoutScore:
        return LayFog(use.src, item.PersistRound, reply);
    case ItemFunctionType::Select_Neighbour_Empty_Board:
        return Shift(use, reply);
    case ItemFunctionType::Select_Self_And_Other_Chess:
        return ChangePlaces(use, reply);
    case ItemFunctionType::Select_Empty_Chess_WithoutScore:
        return BlowBack(enemy, item.Param.at(0), reply);
    case ItemFunctionType::Select_Self_Chess:
        return Feed(own, item.Param.at(0), reply);
    case ItemFunctionType::Select_Any_Board_RoundChess:
        return Rotate(use.src, item.Param.at(0), reply);
    case ItemFunctionType::Select_Empty_Chess:
        return Freeze(enemy, item.PersistRound, reply);
    default:
        return e_rmt_not_open_function;
    }
}

int Match::LayFog(std::optional<Hex> cell, int turns, packetw2c_use_item_rep& reply)
{
    if (!cell || !m_board.TileAt(*cell))
        return e_rmt_cannot_to_dstpos;
    if (m_board.IsScoring(*cell))
        return e_rmt_score_gird;
    if (m_board.PieceAt(*cell))
        return e_rmt_dst_has_chess;
    if (m_board.fogs.contains(*cell))
        return e_rmt_cannot_use_item_miwu;
    // The turns run down only when the other side ends a turn, so 2 covers two turns of the
    // opponent.
    Describe(*cell, m_board.fogs[*cell] = {TeamOfSeat(m_turn), turns}, *reply.add_resgridbuffs());
    return e_rmt_success;
}

int Match::Shift(const ItemUse& use, packetw2c_use_item_rep& reply)
{
    // A piece of either side will do, so the landing test below asks for the piece's team and not
    // the user's.
    Piece* piece = use.src ? m_board.PieceAt(*use.src) : nullptr;
    if (!piece || piece->IsNeutral())
        return e_rmt_not_find_chess;
    if (!use.dst || !m_board.CanLand(piece->team, *use.dst))
        return e_rmt_cannot_to_dstpos;
    if (Distance(piece->at, *use.dst) != 1)
        return e_rmt_not_adj_grid;
    if (m_board.IsScoring(piece->at) || m_board.IsScoring(*use.dst))
        return e_rmt_score_gird;
    SetCells(reply.mutable_resmove(), piece->at, *use.dst);
    piece->at = *use.dst;
    return e_rmt_success;
}

int Match::ChangePlaces(const ItemUse& use, packetw2c_use_item_rep& reply)
{
    Piece* own = use.src ? m_board.PieceAt(*use.src) : nullptr;
    Piece* enemy = use.dst ? m_board.PieceAt(*use.dst) : nullptr;
    if (!own || !enemy || enemy->IsNeutral())
        return e_rmt_not_find_chess;
    if (own->team != TeamOfSeat(m_turn))
        return e_rmt_not_self_chess;
    if (enemy->team == own->team)
        return e_rmt_self_chess;
    if (Distance(own->at, enemy->at) > ChangePlacesRange)
        return e_rmt_not_adj_grid;
    if (m_board.IsScoring(own->at) || m_board.IsScoring(enemy->at))
        return e_rmt_score_gird;
    if (!m_board.IsOpenTo(own->team, enemy->at) || !m_board.IsOpenTo(enemy->team, own->at))
        return e_rmt_cannot_use_item_miwu;
    // Written before the swap, since the reply needs the cells that the pieces leave.
    SetCells(reply.mutable_resmove(), own->at, enemy->at);
    std::swap(own->at, enemy->at);
    return e_rmt_success;
}

int Match::BlowBack(Piece* enemy, int steps, packetw2c_use_item_rep& reply)
{
    if (!enemy)
        return e_rmt_not_find_chess;
    if (m_board.IsScoring(enemy->at))
        return e_rmt_score_gird;

    // The enemy's home is the user's goal.
    const int user = TeamOfSeat(m_turn);
    const Hex start = enemy->at;
    for (int step = 0; step < steps; ++step)
    {
        // A step counts only if it brings the enemy strictly nearer to the user's goal, say from 5
        // to 4. When no such cell is left the remaining steps do nothing, and a shorter push is
        // still a success.
        const std::optional<Hex> cell = m_board.BestSidestep(*enemy, user);
        if (cell && m_board.DistanceToGoal(user, *cell) < m_board.DistanceToGoal(user, enemy->at))
            enemy->at = *cell;
    }
    if (enemy->at == start)
        return e_rmt_no_empty_pos;
    SetCells(reply.mutable_resmove(), start, enemy->at);
    return e_rmt_success;
}

// The reply carries what ChangeVitality returns, which need not be the amount asked for.
int Match::Feed(Piece* own, int vitality, packetw2c_use_item_rep& reply)
{
    if (!own)
        return e_rmt_not_find_chess;
    // Here the "cell" is the piece and what it gained.
    SetCell(reply.mutable_resmove()->mutable_src(), {own->unionId, own->ChangeVitality(vitality)});
    return e_rmt_success;
}

int Match::Rotate(std::optional<Hex> centre, int cost, packetw2c_use_item_rep& reply)
{
    if (!centre || !m_board.TileAt(*centre))
        return e_rmt_cannot_to_dstpos;
    // Clockwise. The vortex passes over fog and over the island's edge.
    std::vector<Hex> ring;
    // Parallel to the ring, with null for an empty cell. All riders are looked up before the first
    // one moves, or a moved piece could be found again on its new cell.
    std::vector<Piece*> riders;
    for (const Hex step : HexSteps | std::views::reverse)
    {
        const Hex cell = *centre + step;
        if (!m_board.TileAt(cell) || m_board.fogs.contains(cell))
            continue;
        ring.push_back(cell);
        riders.push_back(m_board.PieceAt(cell));
    }
    if (ring.size() < 2 || std::ranges::none_of(riders, std::identity()))
        return e_rmt_no_need_rotate;

    UseItemRotate& rotation = *reply.mutable_resrotate();
    SetCell(rotation.mutable_center(), *centre);
    for (std::size_t i = 0; i < ring.size(); ++i)
    {
        if (!riders[i])
            continue;
        // The last cell leads to the first. With cells A, B and D left in the ring, A goes to B, B
        // to D and D to A, across the gap.
        riders[i]->at = ring[(i + 1) % ring.size()];
        ClockRotateItem* moved = rotation.add_rotatelist();
        SetCells(moved, ring[i], riders[i]->at);
        // The change is negative, so the sign is turned to report the loss as a positive cost.
        moved->set_phycost(-riders[i]->ChangeVitality(-cost));
    }
    return e_rmt_success;
}

int Match::Freeze(Piece* enemy, int turns, packetw2c_use_item_rep& reply)
{
    if (!enemy)
        return e_rmt_not_find_chess;
    // Replaces the turns left from an earlier freeze instead of adding to them. ExpireBuffs counts
    // at the end of the enemy's own turns, so 1 lasts through its next turn.
    enemy->buffs[BuffType::Buff_Frozen] = turns;
    SetCell(reply.mutable_resmove()->mutable_src(), enemy->at);
    return e_rmt_success;
}

} // namespace hexleap::standin
