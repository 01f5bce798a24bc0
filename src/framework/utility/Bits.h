#pragma once

namespace hexleap::Utility
{

// Small fields packed into an int. An index or a value out of range reads 0 and writes nothing.
int GetIntBit(int value, int i);
int SetIntBit(int value, int i, int bit);
int GetIntDoubleBit(int value, int i);
int SetIntDoubleBit(int value, int i, int bits);
// Indices 4 to 7 read bytes 0 to 3 again. The top byte keeps the sign.
int GetIntByte(int value, int i);
// Writes the low 8 bits of `byte`.
int SetIntByte(int value, int i, int byte);

} // namespace hexleap::Utility
