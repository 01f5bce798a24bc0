// What the player is shown when the connection is in trouble.

#include "online/net/NetManager.h"

#include "framework/Audio.h"
#include "framework/Const.h"
#include "match/GameManager.h"
#include "screens/UIPanelManager.h"

namespace hexleap
{
namespace
{
constexpr double ReLoginSeconds = 0.5;
}

void NetManager::OnContinueReconnect(int reconnectCount)
{
    UIPanelManager::Instance().ShowLoading(true, Format("连接超时 尝试再次重连 次数:{0}...", reconnectCount), 0);
}

void NetManager::OnGiveUp()
{
    GameManager::Instance().StartLoginOut();
}

void NetManager::OnConnectionLost()
{
    // The reconnection comes first, so that no fault of a screen can prevent it.
    OnCloseSocket();
    m_reLogin = After(ReLoginSeconds, [this] { OnLoginTCP(); });
    Audio::Instance().StopLoop(Const::AudioName::Normal::ui_warning);
    UIPanelManager::Instance().ShowLoading(true, Const::TEXT::Text_Disconnect, 0);
}
} // namespace hexleap
