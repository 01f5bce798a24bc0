#pragma once

namespace hexleap
{

// The player attributes that are announced when they change.
enum class AttrType
{
    None = 0,
    Level = 1,
    GameCount = 2,
    WinCount = 3,
    TeamID = 4,
    Score = 5,
    NickName = 6,
    SeatIndex = 7,
    RoundTime = 8,
    ThinkTime = 9,
    Coin = 10,
    Diamond = 11,
    DragonCoin = 12,
    Item = 13,
    Head = 14,
    ChessList = 15,
};

} // namespace hexleap
