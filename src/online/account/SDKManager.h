#pragma once

#include "framework/SingletonMono.h"
#include "online/account/SDKBase.h"

#include <memory>
#include <unordered_map>

namespace hexleap
{
// Picks the SDK of the configured channel and passes calls on to it. On a channel without one, they do nothing.
class SDKManager : public SingletonMono<SDKManager>
{
public:
    // Whether the players of that channel log in through the platform.
    static bool IsPlatformChannel(int channel);

    void Init();
    bool HasInit() const { return CurChannelSDK != nullptr; }

    void CheckLogin();
    void LoginOut();
    void AntiAddictionInit(SDKBase::Action callback);
    void OnEnterGame();
    void OnLeaveGame();

private:
    std::unordered_map<int, std::unique_ptr<SDKBase>> SdkManagerList; // by channel
    SDKBase* CurChannelSDK = nullptr;
};
} // namespace hexleap
