#include "support/Loopback.h"

#include "engine/core/Format.h"

#include <unistd.h>

namespace hexleap
{

std::string OwnLoopbackAddress(int which)
{
    // A process id has at most 22 bits. The 1 keeps clear of 127.0.x.x, where real services listen.
    const int id = getpid();
    return engine::Format("127.{0}.{1}.{2}", 1 + (which << 6) + (id >> 16), (id >> 8) & 0xff, id & 0xff);
}

} // namespace hexleap
