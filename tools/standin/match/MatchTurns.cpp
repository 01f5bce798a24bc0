/*
 * Runs the turns of a match: who may act, moving and passing, what happens when a turn ends, and
 * how much time is left. Move and Pass end the turn through EndTurn, and Conclude does so for
 * skills and items that call for it. All three queue their message first and then look for a
 * winner, naming the seat that acted, because m_turn may already point to the other one.
 */
#include "standin/match/Match.h"

#include "standin/Wire.h"

namespace hexleap::standin
{

namespace
{
constexpr int DidNotMove = 1;
}

int Match::CheckTurn(int seat) const
{
    // Tested first, so that a finished match answers e_rmt_game_end whatever its state.
    if (m_isOver)
        return e_rmt_game_end;
    if (m_state != TableState::Playing)
        return e_rmt_game_state;
    return seat == m_turn ? e_rmt_success : e_rmt_not_your_turn;
}

std::vector<Route> Match::LegalMoves(int seat) const
{
    std::vector<Route> moves;
    for (const Piece& piece : m_board.pieces)
    {
        // Does not ask whose turn it is, so it also answers for the waiting seat.
        if (piece.team == TeamOfSeat(seat) && piece.CanAct())
            std::ranges::move(m_board.Routes(piece, piece.vitality), std::back_inserter(moves));
    }
    return moves;
}

int Match::Move(int seat, const Route& route)
{
    if (const int result = CheckTurn(seat); result != e_rmt_success)
        return result;
    if (route.empty())
    {
        Pass();
        return e_rmt_success;
    }

    // A route begins with the piece's own cell and ends with its target.
    Piece* piece = m_board.PieceAt(route.front());
    if (!piece)
        return e_rmt_not_find_chess;
    if (piece->team != TeamOfSeat(seat))
        return e_rmt_not_self_chess;
    if (!piece->CanAct())
        return e_rmt_limit_move;
    if (m_board.PieceAt(route.back()))
        return e_rmt_dst_has_chess;
    const std::optional<int> cost = m_board.Cost(*piece, route);
    if (!cost)
        return e_rmt_cannot_to_dstpos;
    if (*cost > piece->vitality)
        return e_rmt_phystrength_not_enough;

    piece->at = route.back();
    piece->ChangeVitality(-*cost);
    // The first cell is no hop. A route of 4 cells with a cost takes 2.5 + 3 * 0.4 + 0.5 = 4.2
    // seconds, and EndTurn adds its own share.
    AllowForPlayback((*cost > 0 ? Playback::Cost : 0) + Playback::Hop * (std::ssize(route) - 1) + Playback::Landing);

    packetw2c_game_op_notify notice;
    EndTurn(notice);
    notice.mutable_srcplayer()->set_costphy(*cost);
    for (const Hex cell : route)
        SetCell(notice.add_path(), cell);
    m_news.push_back({BothSeats, Encode(notice)});
    CheckForWinner(seat);
    return e_rmt_success;
}

void Match::Pass()
{
    // Kept because EndTurn changes m_turn.
    const int seat = m_turn;
    packetw2c_game_op_notify notice;
    EndTurn(notice);
    if (!IsTutorial())
    {
        ++m_seats[seat].turnsNotMoved;
        notice.mutable_srcplayer()->set_notmovereason(DidNotMove);
    }
    m_news.push_back({BothSeats, Encode(notice)});
    CheckForWinner(seat);
}

// The client restores vitality and counts cool-downs down by itself, in this same order.
void Match::EndTurn(packetw2c_game_op_notify& outcome)
{
    // Must come before turnsTaken goes up, since the penalty depends on Round().
    Punish(outcome);
    for (Piece& piece : m_board.pieces)
    {
        if (piece.team == TeamOfSeat(m_turn))
            piece.ChangeVitality(piece.restore + std::exchange(piece.extraRestore, 0));
    }
    ExpireBuffs(outcome);
    AllowForPlayback(Playback::Gain + Playback::Banner);

    Seat& mover = m_seats[m_turn];
    for (auto& [item, turns] : mover.coolDowns)
        --turns;
    std::erase_if(mover.coolDowns, [](const auto& entry) { return entry.second <= 0; });
    // Must be read while m_turn and m_since still belong to this turn, or the overtime would not
    // be charged.
    mover.thinkSeconds = ThinkSecondsLeft(m_turn);
    ++mover.turnsTaken;

    m_turn = OtherSeat(m_turn);
    m_since = m_clock.Now();
    m_usedSkill = m_usedItem = false;
    outcome.set_optype(GameNotice::Moved);
    // m_turn has changed by now, so the other seat is the one that has just moved.
    Describe(OtherSeat(m_turn), *outcome.mutable_srcplayer());
    Describe(m_turn, *outcome.mutable_nextplayer());
}

// Blocking one's own scoring tiles for ever must not be a way to play.
void Match::Punish(packetw2c_game_op_notify& outcome)
{
    // The last row whose round has come wins, so the rows must be in rising order. With a penalty
    // of 1 from round 10 and 3 from round 20, round 9 gives 0, round 15 gives 1 and round 25 gives
    // 3.
    int penalty = 0;
    for (const auto& [fromRound, row] : m_content.punishments)
        penalty = Round() >= fromRound ? row.PhyDeduction : penalty;

    for (Piece& piece : m_board.pieces)
    {
        const bool atHome = m_board.IsScoring(piece.at) && m_board.TileAt(piece.at)->team == piece.team;
        if (penalty == 0 || piece.team != TeamOfSeat(m_turn) || !atHome)
            continue;
        piece.ChangeVitality(-penalty);
        DeductionChess& deduction = *outcome.add_deductionchesslist();
        deduction.set_chessdyid(piece.unionId);
        deduction.set_deductphyvalue(penalty);
    }
    if (outcome.deductionchesslist_size() > 0)
        AllowForPlayback(Playback::Punishment);
}

// Buffs on a piece run down when its own side ends a turn, fog when the side that did not lay it
// does. What ends is described first and erased after the loop, as erasing inside it would break
// the iteration.
void Match::ExpireBuffs(packetw2c_game_op_notify& outcome)
{
    const int team = TeamOfSeat(m_turn);
    for (Piece& piece : m_board.pieces)
    {
        if (piece.team != team)
            continue;
        for (auto& [buff, turns] : piece.buffs)
        {
            if (--turns <= 0)
                Describe(piece, buff, *outcome.add_buffs());
        }
        std::erase_if(piece.buffs, [](const auto& entry) { return entry.second <= 0; });
    }

    for (auto& [cell, fog] : m_board.fogs)
    {
        if (fog.team != team && --fog.turns <= 0)
            Describe(cell, fog, *outcome.add_gridbuffs());
    }
    std::erase_if(m_board.fogs, [](const auto& entry) { return entry.second.turns <= 0; });
}

template <class Reply>
void Match::Conclude(Reply& reply, bool endsTurn)
{
    // Ending the turn changes m_turn, but the reply is still about the seat that acted.
    const int seat = m_turn;
    packetw2c_game_op_notify outcome;
    if (endsTurn)
        EndTurn(outcome);

    reply.set_result(e_rmt_success);
    reply.set_playerid(m_seats[seat].account->playerId);
    Describe(seat, *reply.mutable_srcplayer());
    Describe(OtherSeat(seat), *reply.mutable_opptplayer());
    // The same seat again if the turn goes on, otherwise the opponent.
    Describe(m_turn, *reply.mutable_nextturn());
    reply.mutable_deductionchesslist()->Swap(outcome.mutable_deductionchesslist());
    m_news.push_back({BothSeats, Encode(reply)});

    // These replies have no place for buffs that end.
    if (outcome.buffs_size() + outcome.gridbuffs_size() > 0)
    {
        // Replaces the Moved that EndTurn has set, so that this second message reports only the
        // ended buffs and no move.
        outcome.set_optype(GameNotice::BuffsEnd);
        m_news.push_back({BothSeats, Encode(outcome)});
    }
    CheckForWinner(seat);
}

// The template's body is in this file while UseSkill and UseItem are in others, so each kind of
// reply needs its line here to link.
template void Match::Conclude(packetw2c_use_skill_rep&, bool);
template void Match::Conclude(packetw2c_use_item_rep&, bool);

// Where there is no limit the client is told 0, which it does not count down.
double Match::TurnSecondsLeft() const
{
    if (IsTutorial() || m_state == TableState::Loading)
        return 0;
    const int limit = m_content.Value(m_state == TableState::Placing ? Rule::PlacingSeconds : Rule::TurnSeconds);
    return std::max(0.0, limit - SecondsInState());
}

double Match::ThinkSecondsLeft(int seat) const
{
    if (IsTutorial())
        return 0;
    // The reserve runs only for the mover, and only after the normal time is used up. With a limit
    // of 30 and a reserve of 20, 25 seconds leave 20, 45 leave 5 and 55 leave 0. The stored
    // reserve stays as it is until EndTurn.
    const bool isThinking = m_state == TableState::Playing && seat == m_turn;
    const double overtime = isThinking ? std::max(0.0, SecondsInState() - m_content.Value(Rule::TurnSeconds)) : 0;
    return std::max(0.0, m_seats[seat].thinkSeconds - overtime);
}

} // namespace hexleap::standin
