/*
 * Reads and writes bits, bit pairs and bytes in an int. The public functions only choose a width;
 * GetField and SetField check the range, shift and mask.
 */
#include "framework/utility/Bits.h"

namespace hexleap::Utility
{

namespace
{

constexpr int IntBits = 32;

int GetField(int value, int i, int width)
{
    return i >= 0 && i < IntBits / width ? (value >> (i * width)) & ((1 << width) - 1) : 0;
}

int SetField(int value, int i, int width, int field)
{
    const int mask = (1 << width) - 1;
    if (i < 0 || i >= IntBits / width || field < 0 || field > mask)
        return value;
    // Clears the field, then fills it: writing 1 to pair 1 of 12 gives (12 & ~12) | 4 = 4.
    return (value & ~(mask << (i * width))) | (field << (i * width));
}

} // namespace

int GetIntBit(int value, int i)
{
    return GetField(value, i, 1);
}

int SetIntBit(int value, int i, int bit)
{
    return SetField(value, i, 1, bit);
}

int GetIntDoubleBit(int value, int i)
{
    return GetField(value, i, 2);
}

int SetIntDoubleBit(int value, int i, int bits)
{
    return SetField(value, i, 2, bits);
}

int GetIntByte(int value, int i)
{
    if (i < 0 || i > 7)
        return 0;
    // Without a mask the sign is kept: a top byte of 0xFF reads -1, a lower one 255.
    return i % 4 == 3 ? value >> 24 : GetField(value, i % 4, 8);
}

int SetIntByte(int value, int i, int byte)
{
    // The mask lets -1 through as 0xFF, which SetField would otherwise refuse as negative.
    return SetField(value, i, 8, byte & 0xFF);
}

} // namespace hexleap::Utility
