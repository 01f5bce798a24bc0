/*
 * Writes the state of a match into protocol records and leaves the match itself unchanged. The
 * public Describe overloads fill the scene, a player with its pieces, and a seat's own cool-downs.
 * The private ones fill the short records for replies and notices, and must be called when the
 * change they report has been made, since they read the current state.
 */
#include "standin/match/Match.h"

#include "framework/kinds/BuffType.h"
#include "standin/Wire.h"

#include <cmath>

namespace hexleap::standin
{

namespace
{
// Rounds up, so that 0.2 seconds are shown as 1 and 0 appears only when the time is really up.
int WholeSeconds(double seconds)
{
    return static_cast<int>(std::ceil(seconds));
}
} // namespace

void Match::Describe(GameSceneInfo& scene) const
{
    scene.set_tableid(m_tableId);
    scene.set_mapid(m_mapId);
    scene.set_curstate(m_state);
    scene.set_curturn(m_turn);
    scene.set_remainturntime(WholeSeconds(TurnSecondsLeft()));
    for (const int seat : {0, 1})
        Describe(seat, *scene.add_playerlist());
    // Neutral pieces belong to no seat, so the player records leave them out and they are listed
    // here by cell alone.
    for (const Piece& piece : m_board.pieces)
    {
        if (piece.IsNeutral())
            SetCell(scene.add_middlechess(), piece.at);
    }
    for (const auto& [cell, fog] : m_board.fogs)
        Describe(cell, fog, *scene.add_gridbuffs());
}

void Match::Describe(int seat, GameScenePlayer& player) const
{
    const Seat& side = m_seats.at(seat);
    player.set_playerid(side.account->playerId);
    player.set_nickname(side.account->nickName);
    player.set_headid(side.account->avatar);
    player.set_gamelevel(side.account->level);
    player.set_gamecount(side.account->games);
    player.set_wincount(side.account->wins);
    player.set_seatindex(seat);
    player.set_ready(side.ready);
    player.set_score(Score(seat));
    player.set_remainthinktime(WholeSeconds(ThinkSecondsLeft(seat)));
    player.set_totalstep(side.turnsTaken);
    player.set_notmovecount(side.turnsNotMoved);
    for (const Piece& piece : m_board.pieces)
    {
        if (piece.team != TeamOfSeat(seat))
            continue;
        ChessInf& record = *player.add_chesslist();
        SetCell(record.mutable_coord(), piece.at);
        piece.Describe(*record.mutable_info());
        record.set_pos(piece.slot);
        // Only the ids are sent; the turns left stay on this side.
        for (const auto& [buff, turns] : piece.buffs)
            record.add_buffs()->set_buffid(buff);
    }
}

void Match::Describe(int seat, GameSelfInfo& self) const
{
    for (const auto& [item, turns] : m_seats.at(seat).coolDowns)
    {
        ItemCdInfo& record = *self.add_itemcdlist();
        record.set_itemid(item);
        record.set_remaincd(turns);
    }
}

void Match::Describe(int seat, PInfo& info) const
{
    // TurnSecondsLeft measures the mover's turn, so a waiting seat is given the full length of a
    // turn instead. In the tutorial both seats get 0.
    const bool isWaiting = seat != m_turn && !IsTutorial();
    info.set_playerindex(seat);
    info.set_score(Score(seat));
    info.set_remainturntime(isWaiting ? m_content.Value(Rule::TurnSeconds) : WholeSeconds(TurnSecondsLeft()));
    info.set_remainthinktime(WholeSeconds(ThinkSecondsLeft(seat)));
}

void Match::Describe(const Piece& piece, int buff, PlayerBuff& record) const
{
    // Team 1 is seat 0 and team 2 is seat 1. A piece that belongs to neither must not be passed,
    // as at() would throw.
    record.set_playerid(m_seats.at(piece.team - 1).account->playerId);
    BuffInfo& info = *record.add_chessbuffs();
    info.set_chessdyid(piece.unionId);
    info.add_buffs()->set_buffid(buff);
}

// Serves both for fog that has just been laid and for fog that ends, so the caller must still hold
// the entry.
void Match::Describe(Hex cell, const Fog& fog, GridBuff& record)
{
    SetCell(&record, cell);
    OneBuff& buff = *record.add_buffs();
    buff.set_buffid(BuffType::Buff_Frog);
    buff.set_camp(fog.team);
}

packetw2c_game_op_notify Match::Notice(int event, int aboutSeat) const
{
    packetw2c_game_op_notify notice;
    notice.set_optype(event);
    Describe(aboutSeat, *notice.mutable_srcplayer());
    return notice;
}

} // namespace hexleap::standin
