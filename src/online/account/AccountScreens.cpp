// What the player is shown on the way to a login.

#include "framework/Const.h"
#include "online/account/HttpHelper.h"
#include "online/account/TapTapSdkManager.h"
#include "screens/UIPanelManager.h"

namespace hexleap
{
void HttpHelper::ShowFailure(const std::string& notice)
{
    UIPanelManager::Instance().ShowJumpNotice(true, notice);
}

void TapTapSdkManager::ShowConnecting()
{
    UIPanelManager::Instance().ShowLoading(true, Const::TEXT::Text_Connecting, 0);
}
} // namespace hexleap
