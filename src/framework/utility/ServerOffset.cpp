#include "framework/utility/TimeStamps.h"

namespace hexleap::Utility
{

// UNFINISHED
int GetServerOffsetSeconds()
{
    return 0;
}

} // namespace hexleap::Utility
