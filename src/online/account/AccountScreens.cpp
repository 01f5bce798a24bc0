// What the player is shown on the way to a login.

#include "online/account/HttpHelper.h"
#include "online/account/TapTapSdkManager.h"
#include "screens/UIPanelManager.h"

namespace hexleap
{
void HttpHelper::ShowUnreachable()
{
    UIPanelManager::Instance().ShowJumpNotice(true, "网络无法连接，请检查本地网络后再试");
}

void TapTapSdkManager::ShowConnecting()
{
    UIPanelManager::Instance().ShowLoading(true, "正在连接服务器...", 0);
}
} // namespace hexleap
