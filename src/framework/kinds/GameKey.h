#pragma once

namespace hexleap
{

// The keys of M_GameKVCFG that the client reads.
struct GameKey
{
    static constexpr int WinExp = 4;
    static constexpr int LoseExp = 5;
    static constexpr int FailRound = 7;
    static constexpr int MaxBagVolume = 13;
    static constexpr int ExpendBagCost = 16;
    static constexpr int ChangeNameCost = 17;
    static constexpr int WinGold = 18;
    static constexpr int LoseGold = 19;
};

} // namespace hexleap
