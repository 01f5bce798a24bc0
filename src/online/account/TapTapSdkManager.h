#pragma once

#include "online/account/LoginPlatform.h"
#include "online/account/SDKBase.h"

#include <memory>

namespace hexleap
{
// The TapTap channel. A login goes from the platform's user through the account service and the anti-addiction check
// to the game server; wherever it stops short, the login screen is left as it was.
class TapTapSdkManager : public SDKBase
{
public:
    explicit TapTapSdkManager(std::unique_ptr<LoginPlatform> platform);

    void DoInit() override;
    void CheckLogin() override;
    void LoginOut() override;
    void DoAntiAddictionInit(Action callback) override;
    void DoEnterGame() override { m_platform->EnterGame(); }
    void DoLeaveGame() override { m_platform->LeaveGame(); }
    void DoPay(int amount) override { m_platform->SubmitPayment(amount); }

    void Login();
    int GetPlayerAgeRange() { return m_platform->CurrentUserAgeLimit(); }
    void StartUserIdentify() { m_platform->StartIdentification(useTapLogin, ObjcectID); }
    void SelectLanguage(int lang) { m_platform->SetLanguage(lang); }

private:
    static constexpr const char* Channel = "200001";
    static constexpr bool useTapLogin = true;
    static constexpr bool useTimeLimit = true;
    static constexpr bool usePaymentLimit = true;
    static constexpr bool showSwitchAccount = true;

    void LoginAccount(const std::string& objectID);
    static void LoginGame();
    static void ShowConnecting();

    std::unique_ptr<LoginPlatform> m_platform;
    std::string ClientID;
    std::string ClientToken;
    std::string ServerURL;
    LoginPlatform::Config config;
    std::string ObjcectID;
    // The client id that the anti-addiction service was started with. An empty id is a valid one in local play.
    std::optional<std::string> initID;
};
} // namespace hexleap
