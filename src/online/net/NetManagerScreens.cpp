// UNFINISHED
// What the player is shown when the connection is in trouble.

#include "online/net/NetManager.h"

namespace hexleap
{
namespace
{
constexpr double ReLoginSeconds = 0.5;
}

void NetManager::OnContinueReconnect(int) {}

void NetManager::OnGiveUp() {}

void NetManager::OnConnectionLost()
{
    // The reconnection comes first, so that no fault of a screen can prevent it.
    OnCloseSocket();
    m_reLogin = After(ReLoginSeconds, [this] { OnLoginTCP(); });
}
} // namespace hexleap
