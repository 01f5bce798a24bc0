// UNFINISHED
// What the player is shown on the way to a login.

#include "online/account/HttpHelper.h"
#include "online/account/TapTapSdkManager.h"

namespace hexleap
{
void HttpHelper::ShowUnreachable() {}

void TapTapSdkManager::ShowConnecting() {}
} // namespace hexleap
