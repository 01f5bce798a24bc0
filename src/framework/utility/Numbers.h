#pragma once

namespace hexleap::Utility
{

constexpr bool IsSeatIDVaild(int seatID)
{
    return seatID == 0 || seatID == 1;
}

constexpr bool IsOddSecond(int n)
{
    return n % 2 == 1;
}

} // namespace hexleap::Utility
