#pragma once

namespace hexleap
{

// Where the player stands between the lobby (stat_None) and the result of a match.
enum class GameStatus
{
    stat_None = 0,
    stat_Matching = 1,
    stat_Ready = 2,
    stat_WaitBegin = 3,
    stat_PutChess = 4,
    stat_Gameing = 5,
    stat_WaitBalance = 6,
    stat_Balance = 7,
};

} // namespace hexleap
