#pragma once

namespace hexleap
{

// The item ids of the three currencies.
struct Currency
{
    static constexpr int Coin = 1;
    static constexpr int Diamond = 2;
    static constexpr int DragonCoin = 3;
};

} // namespace hexleap
