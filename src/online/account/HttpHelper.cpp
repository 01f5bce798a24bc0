/*
 * Talks to the account service over HTTP and turns its answers into a stored login. The two logins
 * and the registration each build a form and hand it to PostLogin, which starts Post as a routine.
 * Post waits for the reply, logs it and passes the body on; the handler made in PostLogin parses
 * that body, fills DataManager and then runs the caller's action. A request that fails stops in
 * Post, while a reply that is no login stops in the handler, each with its own notice.
 */
#include "online/account/HttpHelper.h"

#include "engine/core/Console.h"
#include "engine/io/DeviceId.h"
#include "framework/Const.h"
#include "framework/Settings.h"
#include "framework/utility/Encoding.h"
#include "online/account/AccountTexts.h"
#include "online/player/DataManager.h"

namespace hexleap
{
namespace
{
constexpr const char* Unreachable = "网络无法连接，请检查本地网络后再试";
// The client reads no result code, so it can only name the likely cause of a refusal.
constexpr const char* PasswordRefused = "登录失败，请检查账号和密码";
constexpr const char* PlatformRefused = "登录失败，请稍后再试";
constexpr const char* RegistrationRefused = "注册失败，请换一个账号再试";

// Login and registration must both use this digest, or an account registered here could not log in
// with the same password.
std::string PasswordDigest(const std::string& password)
{
    return SaltedDigest(password, Settings::Get().password_salt);
}
} // namespace

std::string HttpHelper::Url(std::string_view path) const
{
    return Format("http://{0}:{1}{2}", server_ip, Port, path);
}

Routine HttpHelper::PostRequest(std::string url, std::optional<std::string> data, const WebForm& formFields,
                                ReplyHandler callback) const
{
    // The form is sent only if there is no data and the form has fields. With neither, the body is
    // the word POST. The request is complete before this function returns, so the routine does not
    // keep the reference to formFields.
    WebRequest request = data || formFields.empty() ? WebRequest::PostBody(std::move(url), data.value_or("POST"))
                                                    : WebRequest::Post(std::move(url), formFields);
    return Post(std::move(request), Secrecy::Public, std::move(callback));
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
Routine HttpHelper::Post(WebRequest request, Secrecy secrecy, ReplyHandler callback) const
{
    request.timeout = timeout;
    const WebCall call(request);
    co_await call.Wait();
    const WebReply& reply = call.Reply();
    if (!reply.Ok())
    {
        Console::Info("Error While Sending: " + reply.error);
        ShowFailure(Unreachable);
        co_return;
    }
    // A login reply carries the token, so only its size reaches the log.
    Console::Info("Received: " + (secrecy == Secrecy::Secret ? Format("({0} bytes)", reply.body.size()) : reply.body));
    if (callback)
        callback(reply.body);
}

// Unlike Post, this reports a failure by throwing inside the routine and shows no notice. The
// callback is run without a test, so it must not be empty.
Routine HttpHelper::LoadDataFromServer(std::string path, ReplyHandler callback)
{
    const WebCall call(WebRequest::Get(std::move(path)));
    co_await call.Wait();
    if (!call.Reply().Ok())
        throw std::runtime_error("www download had an error" + call.Reply().error);
    callback(call.Reply().body);
}

// The pointer in refusal is kept until the reply arrives, so it must point to text that lives that
// long, as the constants above do.
void HttpHelper::PostLogin(std::string_view path, const WebForm& form, const char* refusal, Action action)
{
    const auto store = [refusal, action = std::move(action)](const std::string& text) {
        const std::optional<LoginReply> login = ParseLoginReply(text);
        if (!login)
        {
            Console::Error("The account service did not answer with a login");
            ShowFailure(refusal);
            return;
        }
        // The login is stored before the action runs, since the action may go straight on to a
        // step that needs it.
        DataManager::Instance().SetLogin(login->accReal, login->token);
        Console::Info("accReal: " + login->accReal);
        if (action)
            action();
    };
    StartRoutine(Post(WebRequest::Post(Url(path), form), Secrecy::Secret, store));
}

void HttpHelper::LoginAccount(const std::string& acc, const std::string& pwd, Action action)
{
    Console::Info("登录账号 " + acc);
    PostLogin("/Acc/DefaultLogin.aspx", {{"acc", acc}, {"pwd", PasswordDigest(pwd)}}, PasswordRefused,
              std::move(action));
}

void HttpHelper::LoginAccount(const std::string& objectID, const std::string& deviceID, const std::string& channel,
                              Action action)
{
    Console::Info(Format("登录账号 ID:{0} 设备号:{1} 渠道号:{2}", objectID, deviceID, channel));
    PostLogin("/Platform/TapLogin.aspx", {{"acc", objectID}, {"deviceID", deviceID}, {"channel", channel}},
              PlatformRefused, [action = std::move(action)] {
                  // The platform is recorded only after a successful login, and before the
                  // caller's action.
                  DataManager::Instance().platform = "tap";
                  if (action)
                      action();
              });
}

// A successful registration is also a login: its reply is read and stored by the same handler,
// with no action to follow.
void HttpHelper::RegisterAccount(const std::string& acc, const std::string& pwd)
{
    const std::string record = RegistrationJson(acc, PasswordDigest(pwd));
    PostLogin("/Acc/RegeditAcc.aspx",
              {{"d1", Utility::EncodeBase64(record)}, {"d2", SaltedDigest(record, Settings::Get().signature_salt)}},
              RegistrationRefused, {});
}

void HttpHelper::ReportDeviceID()
{
    Console::Info("注册设备号:" + DeviceId());
    const WebForm form{{"deviceId", DeviceId()}, {"channel", std::to_string(Const::Get().CurChannel)}};
    // Without data, PostRequest sends the form. The reply is only logged, as there is no callback.
    StartRoutine(PostRequest(Url("/Acc/ActivationInfo.aspx"), std::nullopt, form, {}));
}
} // namespace hexleap
