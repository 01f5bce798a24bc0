/*
 * Creates the SDK of the configured channel and forwards the game's calls to it. Init must run
 * first: until it has found an SDK, CurChannelSDK is null and the other calls return at once.
 */
#include "online/account/SDKManager.h"

#include "framework/Const.h"
#include "online/account/LocalLoginPlatform.h"
#include "online/account/TapTapSdkManager.h"

#include <algorithm>
#include <array>

namespace hexleap
{
namespace
{
constexpr std::array TapTapChannels{100001, 100002, 200001};
}

bool SDKManager::IsPlatformChannel(int channel)
{
    return std::ranges::count(TapTapChannels, channel) > 0;
}

void SDKManager::Init()
{
    const int channel = Const::Get().CurChannel;
    if (IsPlatformChannel(channel))
        SdkManagerList[channel] = std::make_unique<TapTapSdkManager>(std::make_unique<LocalLoginPlatform>());
    if (const auto sdk = SdkManagerList.find(channel); sdk != SdkManagerList.end())
    {
        // The map owns the SDK and this is a plain pointer into it, so the entry must stay as long
        // as the pointer is used. Channel 100003 has no entry, and the pointer stays null.
        CurChannelSDK = sdk->second.get();
        CurChannelSDK->DoInit();
    }
}

void SDKManager::CheckLogin()
{
    if (HasInit())
        CurChannelSDK->CheckLogin();
}

void SDKManager::LoginOut()
{
    if (HasInit())
        CurChannelSDK->LoginOut();
}

// Without an SDK the callback is dropped and does not run.
void SDKManager::AntiAddictionInit(SDKBase::Action callback)
{
    if (HasInit())
        CurChannelSDK->DoAntiAddictionInit(std::move(callback));
}

void SDKManager::OnEnterGame()
{
    if (HasInit())
        CurChannelSDK->DoEnterGame();
}

void SDKManager::OnLeaveGame()
{
    if (HasInit())
        CurChannelSDK->DoLeaveGame();
}
} // namespace hexleap
