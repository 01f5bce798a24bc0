/*
 * Carries a player from the platform's user to the game server. CheckLogin asks for the current
 * user and calls Login if there is none; both ways lead to LoginAccount, which logs in at the
 * account service and then starts the anti-addiction check. That check runs LoginGame when the
 * player may play. DoInit comes first, because it starts the platform that the rest relies on.
 */
#include "online/account/TapTapSdkManager.h"

#include "engine/core/Console.h"
#include "engine/io/DeviceId.h"
#include "framework/Settings.h"
#include "online/account/HttpHelper.h"
#include "online/net/NetManager.h"

namespace hexleap
{
namespace
{
// The one result code that lets the game start. The others are only logged.
constexpr int MayPlay = 500;

std::string DescribeResult(int code)
{
    switch (code)
    {
    case MayPlay:
        return "玩家登录后判断当前玩家可以进行游戏";
    case 1000:
        return "退出账号";
    case 1001:
        return "点击切换账号按钮";
    case 1030:
        return "未成年玩家当前无法进行游戏";
    case 1095:
        return "未成年允许游戏弹窗";
    case 9002:
        return "实名过程中点击了关闭实名窗";
    default:
        return Format("未识别code:{0}", code);
    }
}

void LogFailure(const LoginPlatform::Failure& failure)
{
    Console::Error("The login platform failed: " + failure.message);
}

void LogLoginFailure(const LoginPlatform::Failure& failure)
{
    // A failure without a code did not come from the platform itself and is passed over in
    // silence.
    if (!failure.code)
        return;
    Console::Info(Format("encounter exception:{0} message:{1}", *failure.code, failure.message));
    if (failure.code == LoginPlatform::LoginCancelled)
        Console::Info("登录取消");
}
} // namespace

TapTapSdkManager::TapTapSdkManager(std::unique_ptr<LoginPlatform> platform)
    : m_platform(std::move(platform)), ClientID(Settings::Get().platform_client_id),
      ClientToken(Settings::Get().platform_client_token), ServerURL(Settings::Get().platform_server_url)
{
}

void TapTapSdkManager::DoInit()
{
    config = {ClientID, ClientToken, ServerURL, LoginPlatform::MainlandChina};
    m_platform->Start(config);
    Console::Info("TapTap SDK Init Complete");
    SelectLanguage(LoginPlatform::AutomaticLanguage);
}

void TapTapSdkManager::CheckLogin()
{
    // The plain this relies on the platform, which this object owns, making no call after its own
    // destruction.
    const auto onUser = [this](const std::optional<std::string>& user) {
        Console::Info(user ? "已登录" : "当前未登录");
        if (user)
            LoginAccount(*user);
        else
            Login();
    };
    m_platform->GetCurrentUser(onUser, LogFailure);
}

void TapTapSdkManager::Login()
{
    const auto onUser = [this](const std::string& user) {
        Console::Info(Format("login sucess:{0}", user));
        LoginAccount(user);
    };
    m_platform->LogIn(onUser, LogLoginFailure);
}

void TapTapSdkManager::LoginAccount(const std::string& objectID)
{
    // Stored before the request, because StartUserIdentify later passes it to the platform.
    ObjcectID = objectID;
    // HttpHelper can answer after this object is gone, so the callback holds a Ref and tests it.
    HttpHelper::Instance().LoginAccount(ObjcectID, DeviceId(), Channel, [self = Ref(this)] {
        if (self)
            self->DoAntiAddictionInit(LoginGame);
    });
}

void TapTapSdkManager::DoAntiAddictionInit(Action callback)
{
    Console::Info("实名认证检测");
    // An unset initID differs from every string, even an empty one, so the first call always sets
    // the service up. Later calls skip this and go straight to the age.
    if (initID != ClientID)
    {
        // The service keeps this first callback for the whole run.
        const auto onResult = [callback](int code) {
            Console::Info(Format("实名认证检测结果:{0}", code));
            Console::Info(DescribeResult(code));
            if (code == MayPlay && callback)
                callback();
        };
        m_platform->InitAntiAddiction({ClientID, useTimeLimit, usePaymentLimit, showSwitchAccount}, onResult,
                                      Console::Info);
        initID = ClientID;
    }
    const int age = GetPlayerAgeRange();
    Console::Info(Format("实名年龄结果:{0}", age));
    // Age 18 runs the callback at once. Age -1 starts the identification, whose outcome comes back
    // through onResult and runs the callback on code 500. With another age, such as 16, nothing
    // more is started here.
    if (age == LoginPlatform::AdultAge && callback)
        callback();
    else if (age == LoginPlatform::UnidentifiedAge)
        StartUserIdentify();
}

void TapTapSdkManager::LoginGame()
{
    Console::Info("实名成功 登录游戏");
    ShowConnecting();
    NetManager::Instance().OnLoginTCP();
}

void TapTapSdkManager::LoginOut()
{
    // The anti-addiction logout waits for the platform's own to succeed; a failure is only logged.
    // initID is kept, so the next login does not set the service up again.
    m_platform->LogOut([this] { m_platform->LogOutAntiAddiction(); }, LogFailure);
}
} // namespace hexleap
