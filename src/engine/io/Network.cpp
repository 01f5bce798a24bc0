#include "engine/io/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace engine::Network
{

bool IsOnLocalArea()
{
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0)
        return false;
    // Neither the loopback nor a modem's point-to-point link can broadcast.
    constexpr unsigned Wanted = IFF_RUNNING | IFF_BROADCAST;
    bool found = false;
    for (const ifaddrs* link = links; link && !found; link = link->ifa_next)
        found = (link->ifa_flags & Wanted) == Wanted;
    freeifaddrs(links);
    return found;
}

} // namespace engine::Network
