/*
 * Gives effects fixed numeric ids, with no behaviour of its own; the values are explicit because
 * they must agree with a table.
 */
#pragma once

namespace hexleap
{

// The ids of the effect table. Team1 is the local player's side, Team2 the other.
enum class ParticleType
{
    None = 0,
    // Both scores follow one pattern of six ids, so a Score2 id is its Score1 counterpart plus 6:
    // Score1_Team2_Occupy is 6 and Score2_Team2_Occupy is 12.
    Score1_Team1 = 1,
    Score1_Team1_PutChess = 2,
    Score1_Team2 = 3,
    Score1_Team2_PutChess = 4,
    Score1_Team1_Occupy = 5,
    Score1_Team2_Occupy = 6,
    Score2_Team1 = 7,
    Score2_Team1_PutChess = 8,
    Score2_Team2 = 9,
    Score2_Team2_PutChess = 10,
    Score2_Team1_Occupy = 11,
    Score2_Team2_Occupy = 12,
    FrogMe = 13,
    FrogOpp = 14,
    Moveable = 15,
    CanSelect = 16,
    Selected = 17,
    Unable = 18,
    Dizzy = 19,
    AddVit = 20,
    ReduceVit = 21,
    Frozen = 22,
    StatePutChess = 23,
    StateOppRound = 24,
    StateMyRound = 25,
    StateOppSurrender = 26,
    StateMeSurrender = 27,
    StateGameBegin = 28,
    // Item 10000 + n has id 29 + n, so 10006 has 35.
    GameUseItem_10000 = 29,
    GameUseItem_10001 = 30,
    GameUseItem_10002 = 31,
    GameUseItem_10003 = 32,
    GameUseItem_10004 = 33,
    GameUseItem_10005 = 34,
    GameUseItem_10006 = 35
};

} // namespace hexleap
